#pragma once
// What the four hover bubbles share: a borderless window that stays on
// top without taking the focus, drawn as a rounded note in the tooltip
// colour, sized in pixels given at 96 dpi, kept on the screen, and the
// note text wrapped into a picture. Every text a bubble shows from a map
// file is plain text, never markup.
#include <QImage>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QFont;
class QFontMetrics;
class QLabel;
class TPiktogramy;

class TBublina : public QWidget {
    Q_OBJECT
public:
    explicit TBublina(QWidget* rodic = nullptr);
    ~TBublina() override;

    // The lines of a note in the width: words split at blanks, a line feed
    // ends a line, a word wider than the width stands on a line of its own.
    static std::vector<QString> ZalomText(const QString& text, const QFontMetrics& metrika, int sirka);

protected:
    void paintEvent(QPaintEvent* e) override;
    // A length given at 96 dpi on this bubble's monitor.
    int f(int v) const { return v * ppi_ / 96; }
    void NastavPpi(int ppi);
    // When left + width or top + height runs past the screen, the bubble
    // moves back so that it ends at that edge.
    void UdrzNaObrazovce();
    // The list icon `index` in the picture label (hidden when there is none).
    void ZobrazIkonu(QLabel* obrazek, int index);
    const TPiktogramy& Ikony();
    // Draws the lines into the picture label at y = round(i x radek) and
    // gives the widest line; `vyska` limits the picture (lines beyond it
    // are cut off).
    int VykresliRadky(QLabel* obrazek, const std::vector<QString>& radky, const QFont& pismo, double radek,
                      int sirka, int vyska);
    // The label's width and height for its text.
    static void Prizpusob(QLabel* l);

    int ppi_ = 96;

private:
    std::unique_ptr<TPiktogramy> ikony_;
};
