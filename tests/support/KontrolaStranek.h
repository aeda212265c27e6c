#pragma once
// What we write, read by strict parsers from outside: a page as a browser's
// parser reads it (html5lib, support/kontrola_html5.py, Debian
// python3-html5lib) and an XML document by xmllint.
#include <QString>
#include <QStringList>

#include <string>

namespace bltest {

// Empty when html5lib finds no parse error in the page (the HTML 4.01
// document type's own finding aside) and reads it as windows-1250; the
// findings, or why the check could not run, otherwise.
std::string chybyHtml5(const QString& cesta);

// Empty when xmllint finds the document well-formed; its report otherwise.
std::string chybyXml(const QString& cesta);

// The text of an XPath expression over the document as xmllint reads it
// (UTF-8), e.g. "string(/data/nazev)".
std::string textXml(const QString& cesta, const QString& xpath);

}  // namespace bltest
