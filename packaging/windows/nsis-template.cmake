# The installer's script: CPack's own NSIS template with what a Windows user expects changed
# (written to ${CMAKE_BINARY_DIR}/packaging/nsis/, which CPACK_MODULE_PATH names):
#   - German where the system is German, English otherwise: only these two languages, and
#     every text of the installer and uninstaller in both (the "already installed" question,
#     the Start-menu entry to uninstall, the finish page's "Vorwiderstand starten");
#   - the uninstall entry's NoModify and NoRepair as numbers (DWORD 1) and its EstimatedSize;
#   - setup.exe with version details;
#   - no empty key of the publisher left in the registry after uninstalling.
# Each change must find its place in the template; a template that differs stops the build
# here rather than giving an installer without it.
set(template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${template} nsi)

function(vw_nsis_replace old new)
  string(FIND "${nsi}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "NSIS template ${template}: not found: ${old}")
  endif()
  string(REPLACE "${old}" "${new}" nsi "${nsi}")
  set(nsi "${nsi}" PARENT_SCOPE)
endfunction()

set(uninstall_key
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@")
set(version_keys "")
set(description_ENGLISH "Vorwiderstand Setup")
set(description_GERMAN "Installation von Vorwiderstand")
foreach(language ENGLISH GERMAN)
  string(APPEND version_keys "
  VIAddVersionKey /LANG=\${LANG_${language}} \"ProductName\" \"Vorwiderstand\"
  VIAddVersionKey /LANG=\${LANG_${language}} \"CompanyName\" \"@CPACK_PACKAGE_VENDOR@\"
  VIAddVersionKey /LANG=\${LANG_${language}} \"LegalCopyright\" \"Copyright (c) @CPACK_PACKAGE_VENDOR@, MIT License\"
  VIAddVersionKey /LANG=\${LANG_${language}} \"FileDescription\" \"${description_${language}}\"
  VIAddVersionKey /LANG=\${LANG_${language}} \"FileVersion\" \"@CPACK_PACKAGE_VERSION@\"
  VIAddVersionKey /LANG=\${LANG_${language}} \"ProductVersion\" \"@CPACK_PACKAGE_VERSION@\"
  VIAddVersionKey /LANG=\${LANG_${language}} \"OriginalFilename\" \"@CPACK_OUTPUT_FILE_NAME@\"")
endforeach()

string(REGEX REPLACE
  "!insertmacro MUI_LANGUAGE \"English\"[^\n]*\n(  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"\n)+"
  "!insertmacro MUI_LANGUAGE \"English\"
  !insertmacro MUI_LANGUAGE \"German\"
VW_LANGUAGE_STRINGS
" nsi "${nsi}")
vw_nsis_replace("VW_LANGUAGE_STRINGS\n" "  LangString VW_ALREADY_INSTALLED \${LANG_ENGLISH} \"@CPACK_NSIS_PACKAGE_NAME@ is already installed.$\\n$\\nDo you want to uninstall the old version before installing the new one?\"
  LangString VW_ALREADY_INSTALLED \${LANG_GERMAN} \"@CPACK_NSIS_PACKAGE_NAME@ ist bereits installiert.$\\n$\\nSoll die alte Version vor der Installation der neuen deinstalliert werden?\"
  LangString VW_UNINSTALL_FAILED \${LANG_ENGLISH} \"Uninstalling the old version failed.\"
  LangString VW_UNINSTALL_FAILED \${LANG_GERMAN} \"Die alte Version konnte nicht deinstalliert werden.\"
  LangString VW_UNINSTALL_LINK \${LANG_ENGLISH} \"Uninstall @CPACK_NSIS_PACKAGE_NAME@\"
  LangString VW_UNINSTALL_LINK \${LANG_GERMAN} \"@CPACK_NSIS_PACKAGE_NAME@ deinstallieren\"
  LangString VW_RUN \${LANG_ENGLISH} \"Start @CPACK_NSIS_PACKAGE_NAME@\"
  LangString VW_RUN \${LANG_GERMAN} \"@CPACK_NSIS_PACKAGE_NAME@ starten\"
  VIProductVersion \"@CPACK_PACKAGE_VERSION@.0\"
  VIFileVersion \"@CPACK_PACKAGE_VERSION@.0\"${version_keys}

")
string(FIND "${nsi}" "MUI_LANGUAGE \"Welsh\"" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "NSIS template ${template}: its list of languages was not found")
endif()

vw_nsis_replace("@CPACK_NSIS_INSTALLER_MUI_FINISHPAGE_RUN_CODE@"
                "@CPACK_NSIS_INSTALLER_MUI_FINISHPAGE_RUN_CODE@
!define MUI_FINISHPAGE_RUN_TEXT \"$(VW_RUN)\"")
vw_nsis_replace(
  "\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\""
  "\"$(VW_ALREADY_INSTALLED)\"")
vw_nsis_replace("\"Uninstall failed.\"" "\"$(VW_UNINSTALL_FAILED)\"")
vw_nsis_replace("CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\""
                "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\$(VW_UNINSTALL_LINK).lnk\"")
# The uninstaller removes the entry in either language, whichever the system had at install.
foreach(folder MUI_TEMP)
  vw_nsis_replace("Delete \"$SMPROGRAMS\\$${folder}\\Uninstall.lnk\""
    "Delete \"$SMPROGRAMS\\$${folder}\\@CPACK_NSIS_PACKAGE_NAME@ deinstallieren.lnk\"
  Delete \"$SMPROGRAMS\\$${folder}\\Uninstall @CPACK_NSIS_PACKAGE_NAME@.lnk\"")
endforeach()
vw_nsis_replace("  Push \"NoRepair\"\n  Push \"1\"\n  Call ConditionalAddToRegistry"
                "  WriteRegDWORD SHCTX \"${uninstall_key}\" \"NoRepair\" 1")
vw_nsis_replace("  Push \"NoModify\"\n  Push \"1\"\n  Call ConditionalAddToRegistry"
                "  WriteRegDWORD SHCTX \"${uninstall_key}\" \"NoModify\" 1")
# The size in KB of what was installed, as Windows' list of programs shows it.
vw_nsis_replace("@CPACK_NSIS_EXTRA_INSTALL_COMMANDS@"
  "@CPACK_NSIS_EXTRA_INSTALL_COMMANDS@
  \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2
  IntFmt $0 \"0x%08X\" $0
  WriteRegDWORD SHCTX \"${uninstall_key}\" \"EstimatedSize\" \"$0\"")
vw_nsis_replace("@CPACK_NSIS_DEFINES@" "@CPACK_NSIS_DEFINES@\n!include FileFunc.nsh")
# The publisher's own key goes too once nothing of the publisher is left in it.
vw_nsis_replace(
  "  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n"
  "  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"
  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"\n")
file(WRITE ${CMAKE_BINARY_DIR}/packaging/nsis/NSIS.template.in "${nsi}")
