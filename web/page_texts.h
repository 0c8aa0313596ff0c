#pragma once

#include <string_view>

// The page's words about itself, beside the window's and the card's (core/circuit/german_texts.h):
// what it says while it cannot calculate, about the link that keeps its inputs, and about a
// newer version. UTF-8.
namespace vorwiderstand::web {

// What the page says while it cannot calculate: before its program has loaded,
// and where the browser runs no WebAssembly or no scripts.
inline constexpr std::string_view kPageLoadingText = "Rechenkern wird geladen …";
inline constexpr std::string_view kPageUnsupportedText =
    "Dieser Browser kann den Rechenkern nicht ausführen (JavaScript und WebAssembly nötig).";
// The page's address keeps its inputs, so that it can be sent on and survives a reload: the
// button that copies it, what the page says then, and what it says when an address's inputs
// cannot be taken (broken, too long, or a text whose commit faults) and it starts with the
// defaults instead.
inline constexpr std::string_view kCopyLinkCaption = "Link kopieren";
inline constexpr std::string_view kLinkCopiedText = "Link mit allen Eingaben kopiert.";
inline constexpr std::string_view kLinkNotCopiedText =
    "Kopieren nicht möglich: der Link mit allen Eingaben steht in der Adresszeile.";
inline constexpr std::string_view kLinkRefusedText =
    "Die Eingaben aus dem Link ließen sich nicht übernehmen; die Seite beginnt mit den "
    "Voreinstellungen.";
// An address taken in part: what could be taken is, and each input refused is named, with its
// text, in one line:
//   "Aus dem Link nicht übernommen: VOLT: 1e39 ist zu groß; series: E13 gibt es nicht."
// A broken pair or a text that cannot be read, a name given more than once, a choice the card
// does not offer, a field whose commit faults; after four, how many more ("{}" is the count).
inline constexpr std::string_view kLinkPartlyText = "Aus dem Link nicht übernommen:";
inline constexpr std::string_view kLinkBrokenText = "ist nicht lesbar";
inline constexpr std::string_view kLinkTwiceText = "steht mehrmals im Link";
inline constexpr std::string_view kLinkUnknownText = "gibt es nicht";
inline constexpr std::string_view kLinkTooLargeText = "ist zu groß";
inline constexpr std::string_view kLinkMoreText = "und {} weitere";
// Offered while the page is open, once a newer version of it has arrived.
inline constexpr std::string_view kNewVersionCaption = "Neue Version verfügbar – neu laden";

}  // namespace vorwiderstand::web
