#pragma once
// What the media manager and the place editor share to show an item: a
// photo drawn into a label's picture, a text into a memo or a rich view.
#include "model/TData.h"

class QLabel;
class QPlainTextEdit;
class QTextBrowser;

// The memo for plain texts, the rich view for converted RTF; the rich
// view opens no link by itself.
class TZobrazeniTextuQt : public TZobrazeniTextu {
public:
    TZobrazeniTextuQt(QPlainTextEdit* prosty, QTextBrowser* formatovany);
    void Skryj() override;
    void ZobrazProstyText(const std::string& text) override;
    void ZobrazFormatovanyText(const std::string& html) override;

private:
    QPlainTextEdit* prosty_;
    QTextBrowser* formatovany_;
};

// Fills the label's picture (its size, at the screen's pixel ratio) with
// the button face and draws the item's photo fitted into it; null: only
// the fill.
void ZobrazFotku(QLabel* cil, const TData* data, const TProudMedii* proud);
