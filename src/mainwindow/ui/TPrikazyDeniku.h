#pragma once
// The ride diary and the service log in the program: "Deník..." (menu item
// and tool button), a diary or track file given to the program and
// "Vložit trasu do deníku..." run the diary window; "Servisní záznamy..."
// and a ".svs" file the service log. A trip's route that the diary window
// hands back ("Otevřít trasu") opens in the main window (a route file) or
// the GPS records window (a GPS file). The windows (the program's, looked
// up when a command runs) ask about their unsaved work as the program
// closes; their keys of the saved window state go with every form's. UI
// thread only.
#include <QObject>

#include <string>

class TStavProgramu;
struct TOknaProgramu;

class TPrikazyDeniku : public QObject {
    Q_OBJECT
public:
    // `okna`: the main window's list of the program's windows, filled once
    // every form exists (the diary and the service log are taken from it).
    TPrikazyDeniku(TStavProgramu& stav, const TOknaProgramu& okna);
    ~TPrikazyDeniku() override;

    // The windows that the program entry created: while one is missing its
    // commands are not offered.
    static bool JeDenik();
    static bool JeServis();

    // Runs the diary window: a ".dnz" or ".dnk" file is the diary to show,
    // any other file the track of a new trip (empty: none).
    void OtevriDenik(const std::string& soubor);
    void MDenikClick() { OtevriDenik({}); }
    // "Vložit trasu do deníku...": the current route as a new trip.
    void MTrasaDoDenikuClick();
    bool DenikViditelny() const;
    // The service log, with a ".svs" file to open (empty: the log as it is).
    void OtevriServis(const std::string& soubor);
    void MServisClick() { OtevriServis({}); }

    // Unsaved work of the service log and of the diary, asked about as the
    // program closes; false keeps the program.
    bool NabidniUlozeniServisu() const;
    bool NabidniUlozeniDeniku() const;

signals:
    // The diary window handed back a trip's route file (in the temporary
    // folder): the main window opens it.
    void OtevreniTrasyVyletu(const std::string& soubor);

private:
    void otevriSouborVyletu(const std::string& soubor);

    TStavProgramu& stav_;
    const TOknaProgramu& okna_;
};
