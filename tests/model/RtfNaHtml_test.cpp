/*
 * Feeds short RTF bodies, raw fragments and plain text to RtfNaHtml and checks what a reader would
 * see. Most bodies go through rtf(), which adds a fixed header, and then into a Dokument, which
 * lets QTextDocument parse the resulting HTML. The tests can therefore state text and character
 * formats without depending on the exact markup. Escaping is checked on the HTML string itself.
 */
#include "model/RtfNaHtml.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// What a Windows rich edit writes around its text.
std::string rtf(const std::string& telo)
{
    // The tests rely on this header: code page 1250 decides what \'e8 means, and \fs20 gives 10
    // points, as sizes are in half points. The empty first colour is the automatic one, so \cf1 is
    // red and \cf2 is 0, 128, 255. The space after \fs20 ends that control word and is not text.
    return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}}"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
           "{\\*\\generator Riched20 10.0.19041;}\\viewkind4\\uc1\\pard\\lang1029\\f0\\fs20 " +
           telo + "\\par\r\n}\r\n";
}

// Keeps the HTML beside the parsed document so that a failed check can print it.
struct Dokument {
    explicit Dokument(std::string_view vstup)
    {
        html = RtfNaHtml(vstup);
        doc.setHtml(QString::fromStdString(html));
    }
    // The text with blocks joined by '\n' and line breaks as U+2028.
    QString text() const { return doc.toRawText().replace(QChar::ParagraphSeparator, u'\n'); }
    // The character format of the first occurrence of `znak`.
    QTextCharFormat format(QChar znak) const
    {
        // The raw text has one QChar for each document position, so an index in it serves as a
        // cursor position.
        const int i = text().indexOf(znak);
        EXPECT_GE(i, 0) << "missing " << QString(znak).toStdString() << " in " << html;
        QTextCursor c(const_cast<QTextDocument*>(&doc));
        // A cursor reports the format of the character before it, hence the position just after
        // the one found.
        c.setPosition(i + 1);
        return c.charFormat();
    }
    std::string html;
    QTextDocument doc;
};

TEST(RtfNaHtml, BoldCzechLetterFromCodePageByte)
{
    // Byte E8 is č in code page 1250. The spaces after \b and \b0 only end the control words, so
    // none appears in the text.
    const Dokument d(rtf("a\\b \\'e8\\b0 b"));
    EXPECT_EQ(d.text(), QString::fromUtf8("ačb"));
    EXPECT_EQ(d.format(QChar(u'č')).fontWeight(), QFont::Bold);
    EXPECT_NE(d.format(QChar(u'a')).fontWeight(), QFont::Bold);
    EXPECT_NE(d.format(QChar(u'b')).fontWeight(), QFont::Bold);
}

TEST(RtfNaHtml, CharacterFormats)
{
    // Each letter follows the switch it tests. Sizes are halved: \fs28 is 14 points and \fs21 is
    // 10.5, so fractions must survive. \plain drops the bold and italic set just before it.
    const Dokument d(rtf("\\i i\\i0 n\\ul u\\ulnone m\\ul0\\strike s\\strike0\\fs28 v\\fs21 w\\fs20 "
                         "\\cf1 r\\cf2 g\\cf0 k\\b\\i x\\plain p"));
    EXPECT_EQ(d.text(), "inumsvwrgkxp");
    EXPECT_TRUE(d.format('i').fontItalic());
    EXPECT_FALSE(d.format('n').fontItalic());
    EXPECT_TRUE(d.format('u').fontUnderline());
    EXPECT_FALSE(d.format('m').fontUnderline());
    EXPECT_TRUE(d.format('s').fontStrikeOut());
    EXPECT_DOUBLE_EQ(d.format('n').fontPointSize(), 10.0);
    EXPECT_DOUBLE_EQ(d.format('v').fontPointSize(), 14.0);
    EXPECT_DOUBLE_EQ(d.format('w').fontPointSize(), 10.5);
    EXPECT_EQ(d.format('r').foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(d.format('g').foreground().color(), QColor(0, 128, 255));
    // Back at the automatic colour the text must carry no colour at all, not an explicit black.
    EXPECT_FALSE(d.format('k').hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(d.format('x').fontWeight(), QFont::Bold);
    EXPECT_TRUE(d.format('x').fontItalic());
    EXPECT_NE(d.format('p').fontWeight(), QFont::Bold);
    EXPECT_FALSE(d.format('p').fontItalic());
}

TEST(RtfNaHtml, FormatEndsWithItsGroup)
{
    // Nothing turns bold off here; the closing brace alone must restore the earlier format.
    const Dokument d(rtf("{\\b t}n"));
    EXPECT_EQ(d.text(), "tn");
    EXPECT_EQ(d.format('t').fontWeight(), QFont::Bold);
    EXPECT_NE(d.format('n').fontWeight(), QFont::Bold);
}

TEST(RtfNaHtml, TextsAndSkippedGroups)
{
    struct Pripad {
        const char* nazev;
        std::string telo;
        QString text;
    };
    const Pripad pripady[] = {
        {"unicode with one fallback", "\\u269?x", QString::fromUtf8("čx")},
        {"negative unicode", "\\u-28207?", QString::fromUtf8("\u91D1")},
        {"skip of two", "\\uc2\\u269\\'e8\\'e8x", QString::fromUtf8("čx")},
        {"skip of none", "\\uc0\\u269 x", QString::fromUtf8("čx")},
        {"fallback is one group only", "{\\uc3\\u269 ab}cd", QString::fromUtf8("čcd")},
        {"surrogate pair", "\\u-10179?\\u-8704?", QString::fromUtf8("\U0001F600")},
        {"escaped symbols", "\\{a\\} \\\\ & <b>", "{a} \\ & <b>"},
        {"special characters", "a\\~b\\emdash c\\ldblquote d\\rdblquote", QString::fromUtf8("a\u00A0b\u2014c\u201Cd\u201D")},
        {"unknown ignorable destination", "a{\\*\\mojeveci skryte {vnorene}}b", "ab"},
        {"document info", "{\\info{\\title Nadpis}{\\author X}}a", "a"},
        {"style sheet", "{\\stylesheet{\\s0 Normal;}}a", "a"},
        {"picture with binary data", "a{\\pict\\pngblip\\bin4 }{x}}b", "ab"},
        {"picture in hex", "a{\\pict\\wmetafile8 0100090000}b", "ab"},
        {"field shows its result", "{\\field{\\*\\fldinst{HYPERLINK \"http://x\"}}{\\fldrslt{web}}}", "web"},
        {"file line breaks are not text", "a\r\nb", "ab"},
        {"paragraphs", "a\\par b\\par\\par c", "a\nb\n\nc"},
        {"line break", "a\\line b", QString("a") + QChar::LineSeparator + "b"},
        {"control symbol newline is a paragraph", "a\\\nb", "a\nb"},
        {"tab", "a\\tab b", "a\tb"},
    };
    for (const auto& p : pripady) {
        const Dokument d(rtf(p.telo));
        EXPECT_EQ(d.text(), p.text) << p.nazev << ": " << d.html;
    }
}

TEST(RtfNaHtml, FontNamesAndColourTableAreNotText)
{
    const Dokument d(rtf("x"));
    EXPECT_EQ(d.text(), "x");
    EXPECT_EQ(d.doc.blockCount(), 1);  // the closing \par ends the text, it starts no empty line
}

TEST(RtfNaHtml, HtmlIsEscaped)
{
    // In RTF &amp; is five ordinary characters, so its ampersand must be escaped again.
    const std::string html = RtfNaHtml(rtf("<script>&amp;"));
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;&amp;amp;"), std::string::npos);
}

TEST(RtfNaHtml, AlignmentOfParagraphs)
{
    // \pard resets the paragraph's properties, so the centring must not reach the second
    // paragraph.
    const Dokument d(rtf("\\qc s\\par\\pard r"));
    EXPECT_EQ(d.doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_NE(d.doc.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST(RtfNaHtml, MalformedInputDoesNotCrash)
{
    // Groups left open or closed too often, escapes cut off at the end, a binary length beyond the
    // input and a number too large for an int. Some output is required for each.
    for (std::string_view s : {"{\\rtf1 {{{a", "{\\rtf1 }}}}b", "{\\rtf1 \\", "{\\rtf1 \\'e", "{\\rtf1 \\u",
                               "{\\rtf1 \\bin999999 x", "{\\rtf1 \\fs99999999999999999 a}"}) {
        const Dokument d(s);
        EXPECT_FALSE(d.html.empty()) << s;
    }
    EXPECT_EQ(Dokument("{\\rtf1 {{{a").text(), "a");
}

TEST(RtfNaHtml, NotRtfIsShownAsPlainText)
{
    // F8 is ř in code page 1250. The literal is split because e is a hex digit and would otherwise
    // join the escape. The CR LF pair must give a single line break, and the angle brackets must
    // show as text.
    const Dokument d("Otev\xF8" "eno 8-17\r\n<zav\xF8" "eno>");
    EXPECT_EQ(d.text(), QString::fromUtf8("Otevřeno 8-17\n<zavřeno>"));
}

}  // namespace
