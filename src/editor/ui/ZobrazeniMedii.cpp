/*
 * Shows a media item in widgets owned by others: text goes into a plain or a rich view, a photo
 * into a label's pixmap. Showing one text view does not hide the other, so `Skryj` has to come
 * before a switch between them.
 */
#include "editor/ui/ZobrazeniMedii.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>

TZobrazeniTextuQt::TZobrazeniTextuQt(QPlainTextEdit* prosty, QTextBrowser* formatovany)
    : prosty_(prosty), formatovany_(formatovany)
{
    formatovany_->setOpenLinks(false);
    formatovany_->setOpenExternalLinks(false);
}

void TZobrazeniTextuQt::Skryj()
{
    prosty_->clear();
    formatovany_->clear();
    prosty_->hide();
    formatovany_->hide();
}

void TZobrazeniTextuQt::ZobrazProstyText(const std::string& text)
{
    prosty_->setPlainText(QString::fromStdString(text));
    prosty_->show();
}

void TZobrazeniTextuQt::ZobrazFormatovanyText(const std::string& html)
{
    formatovany_->setHtml(QString::fromStdString(html));
    // Web addresses show as links; a click on one opens nothing.
    static const QRegularExpression adresa(QStringLiteral("\\b(?:https?://|www\\.)[^\\s<>\"]+[^\\s<>\".,;:!?)]"));
    // Each search starts from the previous match, so the loop moves forward to the end; merging
    // the format keeps the text's other formatting. Punctuation that closes a sentence stays
    // outside the link.
    QTextDocument* dokument = formatovany_->document();
    for (QTextCursor c = dokument->find(adresa); !c.isNull(); c = dokument->find(adresa, c)) {
        QTextCharFormat odkaz;
        odkaz.setAnchor(true);
        odkaz.setAnchorHref(c.selectedText());
        odkaz.setFontUnderline(true);
        odkaz.setForeground(formatovany_->palette().link());
        c.mergeCharFormat(odkaz);
    }
    formatovany_->show();
}

void ZobrazFotku(QLabel* cil, const TData* data, const TProudMedii* proud)
{
    const qreal dpr = cil->devicePixelRatioF() > 0 ? cil->devicePixelRatioF() : 1;
    // The size is in device pixels: a 200 by 100 label at ratio 1.5 gets 300 by 150. At least 1
    // keeps the pixmap paintable.
    const QSize velikost(std::max(1, int(cil->width() * dpr)), std::max(1, int(cil->height() * dpr)));
    QPixmap obraz(velikost);
    obraz.fill(cil->palette().color(QPalette::Button));
    if (data) {
        QPainter p(&obraz);
        data->VykresliJpeg(p, velikost.width(), velikost.height(), proud);
    }
    // Set after painting, so that the photo is drawn in device pixels.
    obraz.setDevicePixelRatio(dpr);
    cil->setPixmap(obraz);
}
