/*
 * Keeps points by value in a vector, with an index as the cursor, and converts the list to and
 * from backslash-separated text. A walk starts with Prvni or Posledni and goes on with Dalsi or
 * Predchozi until null. Running off either end sets the cursor to -1, from where only a new start
 * leads back.
 */
#include "model/TBody.h"

#include "platform/Numbers.h"

TBod* TBody::Prvni()
{
    if (body_.empty()) {
        kurzor_ = -1;
        return nullptr;
    }
    kurzor_ = 0;
    return &body_.front();
}

TBod* TBody::Posledni()
{
    if (body_.empty())
        return nullptr;
    kurzor_ = int(body_.size()) - 1;
    return &body_.back();
}

TBod* TBody::Dalsi()
{
    if (kurzor_ < 0)
        return nullptr;
    // With three points and the cursor at 2, the step gives 3, so the cursor becomes -1 and
    // further calls keep returning null.
    if (++kurzor_ >= int(body_.size())) {
        kurzor_ = -1;
        return nullptr;
    }
    return const_cast<TBod*>(&body_[size_t(kurzor_)]);
}

TBod* TBody::Predchozi()
{
    if (kurzor_ < 0)
        return nullptr;
    if (--kurzor_ < 0)
        return nullptr;
    return const_cast<TBod*>(&body_[size_t(kurzor_)]);
}

TBod* TBody::Aktualni() const
{
    return kurzor_ < 0 || kurzor_ >= int(body_.size()) ? nullptr : const_cast<TBod*>(&body_[size_t(kurzor_)]);
}

void TBody::Pridej(TBod* bod)
{
    // Frees the passed point on every path, so it must come from new and must not be a pointer
    // into this list. A null adds nothing.
    std::unique_ptr<TBod> vlastni(bod);
    if (vlastni)
        body_.push_back(*vlastni);
}

void TBody::Pridej(double x, double y, int priznak) { body_.push_back(TBod{x, y, priznak}); }

void TBody::OdeberPosledni()
{
    if (body_.empty())
        return;
    // A cursor on the point being removed would otherwise point past the end.
    if (kurzor_ == int(body_.size()) - 1)
        kurzor_ = -1;
    body_.pop_back();
}

void TBody::SmazVse()
{
    body_.clear();
    kurzor_ = -1;
}

void TBody::OdeberAktualni()
{
    if (kurzor_ < 0 || kurzor_ >= int(body_.size()))
        return;
    for (size_t j = size_t(kurzor_); j + 1 < body_.size(); ++j)
        body_[j] = body_[j + 1];
    body_.pop_back();
    // A following Dalsi returns null, so a loop that removes points has to start again with Prvni.
    kurzor_ = -1;
}

std::unique_ptr<TBody> TBody::Kopiruj()
{
    auto kopie = std::make_unique<TBody>();
    kopie->body_.reserve(body_.size());
    // The marks are copied as well, unlike in the text form, which holds coordinates only.
    for (TBod* b = Prvni(); b; b = Dalsi())
        kopie->Pridej(b->X, b->Y, b->Priznak);
    return kopie;
}

std::vector<std::string> TBody::Hodnoty() const
{
    std::vector<std::string> hodnoty;
    hodnoty.reserve(body_.size() * 2);
    for (const auto& b : body_) {
        hodnoty.push_back(bl::formatFloat(b.X));
        hodnoty.push_back(bl::formatFloat(b.Y));
    }
    return hodnoty;
}

std::string TBody::UlozDoTextu() const
{
    std::string out;
    for (size_t i = 0; i < body_.size(); ++i) {
        if (i)
            out += '\\';
        out += bl::formatFloat(body_[i].X);
        out += '\\';
        out += bl::formatFloat(body_[i].Y);
    }
    return out;
}

void TBody::NactiZTextu(std::string_view text)
{
    SmazVse();
    std::string x, y;
    bool plnimX = true;
    auto zpracuj = [&](char c) {
        if (plnimX) {
            if (c == '\\')
                plnimX = false;
            else
                x += c;
        } else if (c == '\\') {
            // Both values are parsed before the point is added, so a bad number leaves no
            // half-filled point.
            const double vx = bl::parseFloat(x);
            const double vy = bl::parseFloat(y);
            Pridej(vx, vy, 0);
            x.clear();
            y.clear();
            plnimX = true;
        } else {
            y += c;
        }
    };
    if (text.empty())
        return;
    for (char c : text)
        zpracuj(c);
    // Stands in for the separator missing after the last value: "1\2\3\4" gets its point (3, 4)
    // here. With "1\2\3" it only ends the lone 3, which is dropped.
    zpracuj('\\');
}
