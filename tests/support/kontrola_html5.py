#!/usr/bin/python3
"""Parses a page we wrote as a browser does: html5lib (Debian
python3-html5lib), in the code page the page's head declares. Prints every
parse error with its line and column but "unknown-doctype", which every
HTML 4.01 document type draws, and the code page when it is not
windows-1250; exit 1 when it printed anything."""
import sys

import html5lib


def main():
    data = open(sys.argv[1], "rb").read()
    parser = html5lib.HTMLParser(strict=False)
    parser.parse(data)
    findings = []
    if parser.documentEncoding != "windows-1250":
        findings.append("read as %s" % parser.documentEncoding)
    for (line, column), code, values in parser.errors:
        if code != "unknown-doctype":
            findings.append("%d:%d %s %s" % (line, column, code, values or ""))
    for f in findings:
        print(f)
    sys.exit(1 if findings else 0)


main()
