"""Checks a page we wrote against HTML 4.01 Transitional as far as a parser
can: the document type, known elements, tags closed in order (the end tags
that HTML 4.01 leaves optional may be implied), required attributes and
quoted attribute values. Prints what it finds; exit 1 when anything."""
import html.parser
import re
import sys

PRAZDNE = {"meta", "img", "br", "hr", "link", "input", "col", "area", "base", "param"}
VOLITELNY_KONEC = {"p", "li", "td", "th", "tr", "thead", "tbody", "tfoot", "option", "dt", "dd", "colgroup"}
ZNAME = PRAZDNE | VOLITELNY_KONEC | {
    "html", "head", "body", "title", "style", "div", "span", "h1", "h2", "h3", "h4", "table", "a", "strong",
    "em", "b", "i", "ul", "ol", "dl", "font", "center", "caption", "small", "big", "script", "noscript"}
POVINNE = {"img": {"src", "alt"}, "style": {"type"}, "meta": {"content"}}
TYP = "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN'>"


class Kontrola(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.zasobnik = []
        self.chyby = []

    def handle_starttag(self, tag, attrs):
        if tag not in ZNAME:
            self.chyby.append("unknown element <%s>" % tag)
        chybi = POVINNE.get(tag, set()) - {k for k, _ in attrs}
        if chybi:
            self.chyby.append("<%s> lacks %s" % (tag, ", ".join(sorted(chybi))))
        text = self.get_starttag_text() or ""
        for m in re.finditer(r"([a-zA-Z-]+)\s*=\s*(\"[^\"]*\"|'[^']*'|[^\s>]+)", text[len(tag) + 1:]):
            if m.group(2)[0] not in "'\"":
                self.chyby.append("unquoted %s in %s" % (m.group(1), text))
        if tag not in PRAZDNE:
            self.zasobnik.append(tag)

    def handle_endtag(self, tag):
        if tag in PRAZDNE:
            self.chyby.append("end tag of empty element </%s>" % tag)
            return
        while self.zasobnik and self.zasobnik[-1] != tag and self.zasobnik[-1] in VOLITELNY_KONEC:
            self.zasobnik.pop()
        if not self.zasobnik or self.zasobnik[-1] != tag:
            self.chyby.append("</%s> closes nothing open (open: %s)" % (tag, " ".join(self.zasobnik)))
            return
        self.zasobnik.pop()


def main():
    text = open(sys.argv[1], "rb").read().decode("cp1250")
    k = Kontrola()
    if not text.startswith(TYP):
        k.chyby.append("document type missing")
    k.feed(text)
    k.close()
    zbytek = [t for t in k.zasobnik if t not in VOLITELNY_KONEC]
    if zbytek:
        k.chyby.append("left open: " + " ".join(zbytek))
    for c in k.chyby:
        print(c)
    sys.exit(1 if k.chyby else 0)


main()
