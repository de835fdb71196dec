#!/usr/bin/python3
"""timestamp_server.py CERT KEY PORT_FILE: an RFC 3161 time-stamp server on
127.0.0.1 for the signing test, answering each time-stamp query (an HTTP
POST of application/timestamp-query) with a reply that `openssl ts -reply`
signs with the time-stamping certificate CERT (PEM, its chain after it)
and its key KEY. It listens on a free port, writes the port's number to
PORT_FILE once it listens, prints a line for each reply, and serves until
it is stopped."""

import http.server
import os
import signal
import subprocess
import sys
import tempfile

CONFIG = """\
[tsa]
default_tsa = test_tsa
[test_tsa]
dir = {dir}
serial = $dir/serial
crypto_device = builtin
signer_cert = {cert}
certs = {cert}
signer_key = {key}
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha1, sha256, sha384, sha512
accuracy = secs:1
ordering = no
tsa_name = no
ess_cert_id_chain = no
ess_cert_id_alg = sha256
"""


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        query = self.rfile.read(length)
        if self.headers.get("Content-Type") != "application/timestamp-query" or not query:
            self.send_error(400, "not a time-stamp query")
            return
        work = self.server.work
        query_file = os.path.join(work, "query.tsq")
        reply_file = os.path.join(work, "reply.tsr")
        with open(query_file, "wb") as f:
            f.write(query)
        made = subprocess.run(["openssl", "ts", "-reply", "-config", self.server.config,
                               "-queryfile", query_file, "-out", reply_file],
                              capture_output=True, text=True)
        if made.returncode != 0:
            sys.stderr.write(made.stderr)
            self.send_error(500, "openssl ts -reply failed")
            return
        with open(reply_file, "rb") as f:
            reply = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)
        self.server.replies += 1
        print(f"time-stamp reply {self.server.replies}: {len(query)} bytes asked, "
              f"{len(reply)} answered", flush=True)

    def log_message(self, *args):
        pass


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    cert, key, port_file = argv[1:]
    with tempfile.TemporaryDirectory() as work:
        config = os.path.join(work, "tsa.cnf")
        with open(config, "w") as f:
            f.write(CONFIG.format(dir=work, cert=os.path.abspath(cert), key=os.path.abspath(key)))
        with open(os.path.join(work, "serial"), "w") as f:
            f.write("01\n")
        server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
        server.work = work
        server.config = config
        server.replies = 0
        with open(port_file + ".part", "w") as f:
            f.write(f"{server.server_address[1]}\n")
        os.replace(port_file + ".part", port_file)
        # Stopped by SIGTERM, it still removes its folder.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
        server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
