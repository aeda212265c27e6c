/*
 * Runs an import window from filling its controls to its result, and keeps the folder it last
 * opened.
 */
#include "editor/ui/TOknoImportu.h"

#include <QTreeWidget>

#include "editor/ui/RadkySeznamu.h"
#include "platform/IniStore.h"

TOknoImportu::TOknoImportu(QWidget* rodic, const char* sekce) : QDialog(rodic), sekce_(sekce) {}

bool TOknoImportu::spust(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy,
                         const std::function<void()>& priprav)
{
    oblast_ = oblast;
    seznam_ = seznam;
    // Only the address is kept, so the names must live until the window closes.
    nazvy_ = &nazvy;
    // Cleared for each run, so a closed window without an import returns false.
    importovano_ = false;
    soubory_->Vymaz();
    priprav();
    exec();
    // Abandoned before the pointers are cleared, because the import works with them.
    soubory_->Prace().abandon();
    oblast_ = nullptr;
    seznam_ = nullptr;
    nazvy_ = nullptr;
    return importovano_;
}

void TOknoImportu::NactiStav(const bl::IniStore& stav)
{
    soubory_->AdresarOtevreni = QString::fromStdString(stav.readString(sekce_, "AdresarOtevreni", ""));
}

void TOknoImportu::UlozStav(bl::IniStore& stav) const
{
    stav.writeString(sekce_, "AdresarOtevreni", soubory_->AdresarOtevreni.toStdString());
}

void TOknoImportu::pridejRadek(const std::vector<std::string>& sloupce, int ikona)
{
    // Without a list the import still runs, just without rows.
    if (!seznam_)
        return;
    auto* p = new QTreeWidgetItem(seznam_);
    for (size_t i = 0; i < sloupce.size(); ++i)
        p->setText(int(i), QString::fromStdString(sloupce[i]));
    p->setIcon(0, IkonaItinerare(ikona));
}
