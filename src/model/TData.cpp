/*
 * Describes files inside a shared media stream and turns their byte ranges back into photos, texts
 * or exported files. Adding runs from PridejSoubor to PridejBajty, which notes where the bytes
 * will lie and then appends them; drawing, showing and exporting ask Usek for the range and give
 * up when it does not fit. An item holds no bytes, so it must be used with the stream its offset
 * was set for. Both stored forms number their fields as NastavPolozku does, so the writers and
 * that switch have to change together.
 */
#include "model/TData.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "model/Kodovani.h"
#include "model/RtfNaHtml.h"
#include "model/TNazvyKonstant.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace {

QString cestaQ(const std::string& cesta) { return QString::fromStdString(cesta); }

// The whole content of a regular file; a folder, a device or a FIFO is
// refused without being read.
std::optional<std::string> prectiSoubor(const std::string& cesta)
{
    bl::FileContent c = bl::readFile(cestaQ(cesta));
    if (!c.ok)
        return std::nullopt;
    // The bytes are a member of c, not a local variable, so without the move the return would copy
    // the whole file.
    return std::move(c.bytes);
}

bool zapisSoubor(const std::string& cesta, std::string_view bajty) { return bl::saveFile(cestaQ(cesta), bajty); }

// Tells real UTF-8 from bytes that only decode with replacements. The decoder yields U+FFFD for a
// bad sequence, but a text may also contain that character itself; it is accepted only when
// exactly its three bytes EF BF BD were consumed. Empty input counts as valid.
bool platnyUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const size_t pred = i;
        if (bl::cp1250::nextCodePoint(s, i) == 0xFFFD &&
            !(i - pred == 3 && s.substr(pred, 3) == "\xEF\xBF\xBD"))
            return false;
    }
    return true;
}

}  // namespace

ChybaSouboru::ChybaSouboru(const std::string& zprava, const std::string& cesta)
    : std::runtime_error(zprava + " " + cesta), cesta_(cesta)
{
}

// --- TProudMedii ----------------------------------------------------------

bool TProudMedii::ObsahujeUsek(std::int64_t pozice, std::int64_t velikost) const
{
    // The size is compared with what remains after pozice, because pozice + velikost could
    // overflow for damaged 64-bit values. In a stream of 100 bytes, (90, 10) fits and (90, 11)
    // does not; (100, 0) is a valid empty range.
    return pozice >= 0 && velikost >= 0 && pozice <= Velikost() && velikost <= Velikost() - pozice;
}

// The view points into bajty_ and owns nothing, so it must not be used after the stream is
// appended to, cut, cleared or reloaded.
std::optional<std::string_view> TProudMedii::Usek(std::int64_t pozice, std::int64_t velikost) const
{
    if (!ObsahujeUsek(pozice, velikost))
        return std::nullopt;
    return std::string_view(bajty_).substr(size_t(pozice), size_t(velikost));
}

bool TProudMedii::Vyjmi(std::int64_t pozice, std::int64_t velikost)
{
    if (!ObsahujeUsek(pozice, velikost))
        return false;
    bajty_.erase(size_t(pozice), size_t(velikost));
    return true;
}

bool TProudMedii::NactiZeSouboru(const std::string& cesta)
{
    // Reading into a separate buffer first keeps the current content intact when the file cannot
    // be read.
    auto obsah = prectiSoubor(cesta);
    if (!obsah)
        return false;
    bajty_ = std::move(*obsah);
    return true;
}

bool TProudMedii::UlozDoSouboru(const std::string& cesta) const { return zapisSoubor(cesta, bajty_); }

// --- TData ----------------------------------------------------------------

std::unique_ptr<TData> TData::VytvorKopii() const
{
    // The copy describes the same range of the stream as the original; no media bytes are
    // duplicated.
    auto d = std::make_unique<TData>();
    d->ID = ID;
    d->Pozice = Pozice;
    d->Velikost = Velikost;
    d->NazevSouboru = NazevSouboru;
    d->Poznamka = Poznamka;
    d->Druh = Druh;
    return d;
}

void TData::NastavPolozku(int pole, const std::string& hodnota)
{
    switch (pole) {
    case 0: ID = bl::parseInt(hodnota); break;
    case 1: Pozice = bl::parseInt64(hodnota); break;
    case 2: Velikost = bl::parseInt64(hodnota); break;
    case 3: {
        const int druh = bl::parseInt(hodnota);
        // The test relies on the kinds being consecutive: 4 is kept, 5 and -1 become 0. A kind
        // added after ZimniFotka needs a new upper bound here.
        Druh = druh >= druhDat::Zadny && druh <= druhDat::ZimniFotka ? druh : druhDat::Zadny;
        break;
    }
    case 4: NazevSouboru = hodnota; break;
    case 5: Poznamka = hodnota; break;
    case 6: ZdrojovySoubor = hodnota; break;
    default: break;
    }
}

std::string TData::UlozDoTextu() const
{
    return TTextovyZaznam("DATA")
        .Cele(ID)
        .Cele(Pozice)
        .Cele(Velikost)
        .Cele(Druh)
        .Text(NazevSouboru)
        .Text(Poznamka)
        .Text(ZdrojovySoubor)
        .Text();
}

void TData::NactiZTextu(std::string_view zaznam)
{
    CtiTextovyZaznam(zaznam, [this](int pole, const std::string& hodnota) {
        // The two skipped fields are not even parsed, so a malformed number in them raises
        // nothing.
        if (pole != 1 && pole != 2)
            NastavPolozku(pole, hodnota);
    });
}

void TData::ZapisDoOblasti(std::string& soubor, int konec) const
{
    using kodovani::DalsiPolozka;
    ZapisPolozku(0, bl::formatInt(ID), DalsiPolozka, soubor);
    ZapisPolozku(1, bl::formatInt(Pozice), DalsiPolozka, soubor);
    ZapisPolozku(2, bl::formatInt(Velikost), DalsiPolozka, soubor);
    ZapisPolozku(3, bl::formatInt(Druh), DalsiPolozka, soubor);
    ZapisPolozku(5, Poznamka, DalsiPolozka, soubor);
    // Whichever field is written last has to carry konec. Fields are recognised by tag, so 5 may
    // stand before 4.
    ZapisPolozku(4, NazevSouboru, konec, soubor);
}

void TData::PridejSoubor(TProudMedii& proud, const std::string& cesta, int id)
{
    // The file is read before the item or the stream is touched, so the exception leaves both as
    // they were.
    const auto obsah = prectiSoubor(cesta);
    if (!obsah)
        throw ChybaSouboru("cannot read", cesta);
    PridejBajty(proud, *obsah, cesta, id);
}

void TData::PridejBajty(TProudMedii& proud, std::string_view bajty, const std::string& cesta, int id)
{
    const QFileInfo info(cestaQ(cesta));
    // Must be taken before Pripoj below, or it would point past the new bytes. Adding 250 bytes to
    // a stream of 1000 gives Pozice 1000, Velikost 250 and a stream of 1250.
    Pozice = proud.Velikost();
    Velikost = std::int64_t(bajty.size());
    if (ZdrojovySoubor.empty())
        ZdrojovySoubor = cesta;
    if (NazevSouboru.empty())
        NazevSouboru = info.fileName().toStdString();
    ID = id;
    // Only the part after the last dot counts, so "a.b.JPG" gives "jpg". A JPEG extension sets
    // LetniFotka whatever Druh held, so ZimniFotka has to be set after this call.
    const QString pripona = info.suffix().toLower();
    if (pripona == QLatin1String("jpg") || pripona == QLatin1String("jpeg"))
        Druh = druhDat::LetniFotka;
    else if (pripona == QLatin1String("txt"))
        Druh = druhDat::ProstyText;
    else if (pripona == QLatin1String("rtf"))
        Druh = druhDat::FormatovanyText;
    proud.Pripoj(bajty);
}

// Pozice and Velikost keep their values after the cut, though other bytes may now lie there; the
// item must not be used with the stream again.
bool TData::VyjmiZProudu(TProudMedii& proud) const { return proud.Vyjmi(Pozice, Velikost); }

TUmisteniFotky TData::UmisteniFotky(int sirka, int vyska, int W, int H)
{
    TUmisteniFotky u;
    int w = sirka, h = vyska;
    // A photo larger than the box either way is scaled down by the side
    // that needs it more, so that all of it shows with its proportions.
    if (w > W || h > H) {
        // The smaller ratio decides, and it is computed in double because integer division would
        // give 0. For 400 x 300 in 200 x 200 the ratios are 0.5 and 0.67, so the width rules: 200
        // x 150 at (0, 25).
        if (double(W) / sirka <= double(H) / vyska) {
            w = W;
            h = int(double(W) / sirka * vyska);
        } else {
            h = H;
            w = int(double(H) / vyska * sirka);
        }
        u.roztazeno = true;
    }
    u.x = (W - w) / 2;
    u.y = (H - h) / 2;
    u.w = w;
    u.h = h;
    return u;
}

void TData::VykresliNahradu(QPainter& platno, int W, int H)
{
    if (W <= 0 || H <= 0)
        return;
    platno.save();
    platno.setRenderHint(QPainter::Antialiasing, false);
    platno.fillRect(0, 0, W, H, QColor(0xD8, 0xD8, 0xD8));
    platno.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    // A one-pixel outline covers one pixel more than the given size, hence W - 1 and H - 1: a box
    // 100 wide uses columns 0 to 99.
    platno.drawRect(0, 0, W - 1, H - 1);
    platno.drawLine(0, 0, W - 1, H - 1);
    platno.drawLine(0, H - 1, W - 1, 0);
    platno.restore();
}

bool TData::VykresliJpeg(QPainter& platno, int W, int H, const TProudMedii* proud) const
{
    if (!proud)
        return false;
    const auto bajty = proud->Usek(Pozice, Velikost);
    QImage obr;
    // The order matters: the range is checked before it is dereferenced. Qt recognises the image
    // format from the bytes, and Druh is not consulted.
    if (!bajty || bajty->empty() ||
        !obr.loadFromData(reinterpret_cast<const uchar*>(bajty->data()), qsizetype(bajty->size())) ||
        obr.width() <= 0 || obr.height() <= 0) {
        VykresliNahradu(platno, W, H);
        return false;
    }
    const TUmisteniFotky u = UmisteniFotky(obr.width(), obr.height(), W, H);
    platno.save();
    // Intersecting keeps a clip the caller has already set, instead of replacing it.
    platno.setClipRect(0, 0, W, H, Qt::IntersectClip);
    if (u.roztazeno) {
        platno.setRenderHint(QPainter::SmoothPixmapTransform, true);
        platno.drawImage(QRect(u.x, u.y, u.w, u.h), obr);
    } else {
        platno.drawImage(QPoint(u.x, u.y), obr);
    }
    platno.restore();
    return true;
}

std::string TData::DekodujProstyText(std::string_view bajty)
{
    std::string text;
    // Marks are tested first, then UTF-8 validity, and Windows-1250 comes last because its single
    // bytes carry nothing to recognise them by. A lone E1 before a letter is broken UTF-8 and so
    // ends up there.
    if (bajty.starts_with("\xEF\xBB\xBF")) {
        text = std::string(bajty.substr(3));
    } else if (bajty.starts_with("\xFF\xFE") || bajty.starts_with("\xFE\xFF")) {
        const bool le = bajty[0] == '\xFF';
        std::u16string u;
        // Starts after the mark and takes whole pairs; an odd last byte is dropped. After FF FE,
        // the bytes 41 00 become 0x0041.
        for (size_t i = 2; i + 1 < bajty.size(); i += 2) {
            const auto a = static_cast<unsigned char>(bajty[i]), b = static_cast<unsigned char>(bajty[i + 1]);
            u += char16_t(le ? (b << 8) | a : (a << 8) | b);
        }
        text = QString::fromUtf16(u.data(), qsizetype(u.size())).toStdString();
    } else if (platnyUtf8(bajty)) {
        text = std::string(bajty);
    } else {
        text = bl::cp1250::toUtf8(bajty);
    }
    std::string vysledek;
    vysledek.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Works bytewise because CR never occurs inside a multi-byte UTF-8 character. "a\r\n\rb"
        // becomes "a\n\nb".
        if (text[i] == '\r') {
            vysledek += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            vysledek += text[i];
        }
    }
    return vysledek;
}

bool TData::ZobrazText(TZobrazeniTextu& cil, const TProudMedii* proud) const
{
    // Hiding comes before any check, so every failed return leaves no text of a previous item on
    // show.
    cil.Skryj();
    if (!proud || (Druh != druhDat::ProstyText && Druh != druhDat::FormatovanyText))
        return false;
    const auto bajty = proud->Usek(Pozice, Velikost);
    if (!bajty)
        return false;
    if (Druh == druhDat::ProstyText)
        cil.ZobrazProstyText(DekodujProstyText(*bajty));
    else
        cil.ZobrazFormatovanyText(RtfNaHtml(*bajty));
    return true;
}

bool TData::UlozDoSouboru(const std::string& cesta, const TProudMedii* proud) const
{
    if (!proud)
        return false;
    const auto bajty = proud->Usek(Pozice, Velikost);
    if (!bajty)
        return false;
    if (!zapisSoubor(cesta, *bajty))
        throw ChybaSouboru("cannot write", cesta);
    return true;
}

// Kinds count from 1 and the table from 0, so LetniFotka asks for entry 0 and Zadny for -1.
std::string TData::NazevDruhu(const TNazvyKonstant& nazvy) const { return nazvy.DruhDat(Druh - 1); }

std::vector<std::string> TData::SloupceSeznamu(const TNazvyKonstant& nazvy) const
{
    return {NazevSouboru, bl::formatInt(ID), bl::formatInt(Pozice), bl::formatInt(Velikost), NazevDruhu(nazvy),
            Poznamka};
}
