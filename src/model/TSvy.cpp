/*
 * Writes the list of seams as text, reads it back, copies it and edits it. VlastniOblast is not in
 * the text, so a seam that was read has -1 there until Kopiruj fills it in the copy. The list owns
 * its seams, so Smaz or a successful NactiZTextu leaves pointers got earlier from Sev or Pridej
 * dangling.
 */
#include "model/TSvy.h"

#include "model/Kodovani.h"
#include "platform/Numbers.h"

std::string TSvy::UlozDoTextu() const
{
    std::string text;
    for (const auto& s : svy_)
        text += std::to_string(s->CisloOblasti) + "-" + std::to_string(s->IdMista) + ";";
    return text;
}

void TSvy::NactiZTextu(std::string_view text)
{
    // Items gather in a local list that replaces svy_ only after the last one is parsed, so an
    // exception midway changes nothing.
    std::vector<std::unique_ptr<TSev>> svy;
    CtiSeznamSeStredniky(text, TNeukoncenyPrvek::Chyba, [&svy](std::string_view polozka) {
        const size_t pomlcka = polozka.find('-');
        if (pomlcka == std::string_view::npos)
            throw bl::ConversionError(std::string(polozka));
        auto sev = std::make_unique<TSev>();
        sev->CisloOblasti = bl::parseInt(polozka.substr(0, pomlcka));
        sev->IdMista = bl::parseInt(polozka.substr(pomlcka + 1));
        svy.push_back(std::move(sev));
    });
    svy_ = std::move(svy);
}

std::unique_ptr<TSvy> TSvy::Kopiruj(int cisloOblasti) const
{
    auto kopie = std::make_unique<TSvy>();
    for (const auto& s : svy_) {
        auto sev = std::make_unique<TSev>(*s);
        // A seam that already has its region keeps it, so copying a copy with another number does
        // not overwrite it.
        if (sev->VlastniOblast < 0)
            sev->VlastniOblast = cisloOblasti;
        kopie->Pridej(std::move(sev));
    }
    return kopie;
}

TSev* TSvy::Pridej(int cisloOblasti, int idMista)
{
    auto sev = std::make_unique<TSev>();
    sev->CisloOblasti = cisloOblasti;
    sev->IdMista = idMista;
    svy_.push_back(std::move(sev));
    return svy_.back().get();
}

void TSvy::Smaz(int i)
{
    if (i >= 0 && size_t(i) < svy_.size())
        svy_.erase(svy_.begin() + i);
}
