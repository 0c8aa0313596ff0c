#!/usr/bin/env python3
"""A time-stamping authority (RFC 3161) on this machine, for checking that signing asks for a
time stamp and that the signature carries it: answers each request POSTed to it with a reply
made by `openssl ts -reply`, signed with a certificate of the check's own.
  timestamp_server.py PORT_FILE TSA_CERTIFICATE TSA_KEY
Listens on 127.0.0.1 at a free port, writes the port to PORT_FILE, and serves until it is
ended."""
import http.server
import pathlib
import subprocess
import sys
import tempfile

CONFIG = """[ tsa ]
default_tsa = tsa_config
[ tsa_config ]
serial = {serial}
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512, sha1
accuracy = secs:1
ess_cert_id_alg = sha256
"""


def main():
    port_file, certificate, key = sys.argv[1:4]
    work = pathlib.Path(tempfile.mkdtemp())
    (work / "serial").write_text("01\n")
    (work / "ts.cnf").write_text(CONFIG.format(serial=work / "serial"))

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            (work / "query.tsq").write_bytes(query)
            made = subprocess.run(
                ["openssl", "ts", "-reply", "-config", str(work / "ts.cnf"), "-queryfile",
                 str(work / "query.tsq"), "-signer", certificate, "-inkey", key, "-out",
                 str(work / "reply.tsr")], capture_output=True)
            if made.returncode != 0:
                sys.stderr.write(made.stderr.decode(errors="replace"))
                self.send_error(500)
                return
            reply = (work / "reply.tsr").read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", "application/timestamp-reply")
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)

        def log_message(self, *arguments):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    pathlib.Path(port_file).write_text(f"{server.server_address[1]}\n")
    server.serve_forever()


main()
