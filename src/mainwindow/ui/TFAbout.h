#pragma once
// The About window, which is also the splash screen: one borderless white
// window with the version and date; as the About box it adds the link to
// the product's web site, the list of authors and "Zavřít".
//
// The main window drives the splash (the window it was handed, uvod):
//
//     uvod->Zobraz(false, katalog);            // on top, painted at once
//     ...                                      // start-up work
//     uvod->NastavAlfu(uvod->Alfa() - 10);     // every 50 ms of the fade
//     if (uvod->Alfa() < 11) { uvod->UkonciUvod(); delete uvod; }
//
// and the help menu runs the About box: TFAbout::ZobrazOAplikaci(rodic, katalog).
#include <QDialog>

#include <memory>
#include <QStringList>

class THlavicky;
class TStat;

namespace Ui {
class TFAbout;
}

class TJazykovySoubor;

class TFAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFAbout(QWidget* rodic = nullptr);
    ~TFAbout() override;

    // `modalni`: the About box, run modally until "Zavřít" or Esc, with the
    // authors of the catalogue's regions. Otherwise the splash: without
    // buttons, link and authors, on top of every window, shown without
    // waiting and painted before this returns.
    void Zobraz(bool modalni, TStat* katalog);
    // Fills the authors: the program's author, then every region of the list
    // with a map number other than 0, "---" between them.
    void NaplnAutory(const THlavicky& hlavicky);
    // The lines of the author list as shown.
    QStringList Autori() const;

    // Opacity of the fade, 0 (gone) .. 255 (opaque).
    void NastavAlfu(int alfa);
    int Alfa() const { return alfa_; }
    // The splash has faded: the window no longer stays on top (it hides).
    void UkonciUvod();

    // The About box of the help menu on the instance of the run (FAbout),
    // made again under `rodic` when the splash has gone. In a language other
    // than the built-in one its labels take that language file's texts.
    static void ZobrazOAplikaci(QWidget* rodic, TStat* katalog);

    TStat* Katalog = nullptr;  // borrowed: the catalogue of the last Zobraz
protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The captions of the labels that take a text (Tag other than -1) from
    // the window's section of `jazyk`; a key it lacks gives an empty caption.
    void PopiskyJazyka(const TJazykovySoubor& jazyk);

    std::unique_ptr<Ui::TFAbout> ui_;
    void rozvrhni();
    void nastavOdkaz();
    void otevriWeb();

    int alfa_ = 255;
};

// The instance of the run; the splash timer deletes it once it has faded,
// and the About command creates it again.
extern TFAbout* FAbout;
