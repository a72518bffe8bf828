"""Serves the built page, to this computer or to a phone on the same network."""

import argparse
import functools
import http.server
import subprocess
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")  # A rebuild shows at the next reload.
        super().end_headers()

    def log_message(self, *_):
        pass


def local_addresses():
    listed = subprocess.run(["hostname", "-I"], capture_output=True, text=True).stdout.split()
    return [address for address in listed if ":" not in address]


def main():
    parser = argparse.ArgumentParser(prog="./play --web", description=__doc__)
    parser.add_argument("site", help=argparse.SUPPRESS)
    parser.add_argument("--lan", action="store_true", help="also serve the local network")
    # A browser keeps progress by address, so the port stays the same from run to run.
    parser.add_argument("--port", type=int, default=8000)
    options = parser.parse_args()

    address = ("0.0.0.0" if options.lan else "127.0.0.1", options.port)
    handler = functools.partial(Handler, directory=options.site)
    try:
        server = http.server.ThreadingHTTPServer(address, handler)
    except (OSError, OverflowError) as error:
        sys.exit(f"Cannot serve on port {options.port}: {error}. Choose another with --port.")

    print(f"Play at http://127.0.0.1:{server.server_port}/", flush=True)
    for host in local_addresses() if options.lan else []:
        print(f"On a phone: http://{host}:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
