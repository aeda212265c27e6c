#pragma once
// The e-mail of a route: its message made from the route page that the web
// page writer left in the temporary folder ("trasa.html" and its files in
// "trasa/"), and its sending, one message per recipient line over one
// connection.
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "platform/SmtpClient.h"

struct TPodkladyStranky;
struct TVolbyStranky;
struct TVzhledStranky;

struct TVolbyEmailu {
    bool FormatovanyText = true;  // the page as the body; else the greeting
    // The page's pictures and route files that go with the message.
    bool Profil = true, Mapa = true, T = true, Kml = true, Plt = true, Gpx = true;
    bool Jpeg = true;  // the pictures' format: JPEG, else BMP
    std::string Jmeno, Email;  // the sender
    std::string Predmet;
    bool Potvrzeni = false;  // ask for a read receipt
};

// The first of the texts that is not empty, else `vychozi` ("Trasa"): the
// subject prefers the subject field, the page title the title field.
std::string PrvniNeprazdny(const std::string& a, const std::string& b, const std::string& vychozi);

// The plain-text body: six lines joined by LF, the sender named in the
// second when the name is given.
std::string PozdravEmailu(const std::string& jmeno);

// The page as an UTF-8 text: read as Windows-1250 (as the page writer
// writes it) and its charset declaration made UTF-8. Nullopt with the
// reason when the page cannot be read.
std::optional<std::string> StrankaProEmail(const std::string& soubor, std::string& chyba);

// The message: the body, then the chosen attachments in the order profile,
// map, route file, KML, PLT, GPX, each inline with its name as content id.
// Nullopt with the reason when the page of a formatted body cannot be read.
std::optional<bl::MailMessage> ZpravaEmailu(const TVolbyEmailu& volby, const std::string& slozka,
                                            std::string& chyba);

// Writes the route page "trasa.html" into `slozka` (ending in "/") in the
// e-mail mode of the route page writer, its pictures and files into
// "trasa/" (the pictures' folder named after the page, no speed profile),
// and marks in `volby` the pictures and files that were written and the
// pictures' format. False when the page itself could not be written.
bool ZapisStrankuEmailu(const TPodkladyStranky& podklady, TVolbyStranky stranka, TVzhledStranky vzhled,
                        const std::string& slozka, const std::string& titulek, TVolbyEmailu& volby);

struct TChybaOdeslani {
    std::string Radek;  // the recipient line
    std::string Chyba;  // the library's text
    bl::NetFailure Druh = bl::NetFailure::Other;
};

// Sends the message once per non-blank recipient line (the lines of the
// recipients box, LF or CR LF separated), all over the client's one
// connection, and closes it at the end. A failed line does not stop the
// others. Blocks: run it on a worker thread.
std::vector<TChybaOdeslani> OdesliEmaily(bl::SmtpClient& klient, const bl::MailMessage& zprava,
                                         const std::string& prijemci, const std::atomic<bool>* zruseno = nullptr);
