#pragma once
// Where the words of a PDF stand, read with pdftotext -bbox: a printout's
// test finds every word that leaves the printable part of its page, as the
// forms' tests find cut labels. Header only, like support/OriznuteTexty.h.
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

namespace bltest {

// The words of the PDF outside `plocha` (points, from the page's top left),
// each as "page n: word [left..right]"; words that reach into `vynechat`
// (a map's frame, whose own labels the frame cuts) are left out. A PDF
// without any word gives "no words at all".
inline QStringList slovaMimoStranku(const QString& pdf, const QRectF& plocha, const QRectF& vynechat = {})
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return {QStringLiteral("pdftotext did not finish")};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression slovo(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QStringList mimo;
    int strana = 0;
    int slov = 0;
    for (const QString& r : html.split('\n')) {
        if (r.contains(QStringLiteral("<page ")))
            ++strana;
        const QRegularExpressionMatch m = slovo.match(r);
        if (!m.hasMatch())
            continue;
        ++slov;
        const QRectF s(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        if (vynechat.intersects(s))
            continue;
        // Half a point for the rounding of the glyphs' boxes.
        if (!plocha.adjusted(-0.5, -0.5, 0.5, 0.5).contains(s))
            mimo << QStringLiteral("page %1: %2 [%3..%4]").arg(strana).arg(m.captured(5)).arg(s.left()).arg(s.right());
    }
    if (slov == 0)
        mimo << QStringLiteral("no words at all");
    return mimo;
}

}  // namespace bltest
