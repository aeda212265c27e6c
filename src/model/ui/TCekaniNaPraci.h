#pragma once
// A wait for a worker's job over a window: the text, the job's progress
// (moving while it is not known) and the cancel button "BStorno". It is
// window-modal without a nested event loop: open() returns at once, and the
// window below takes no input until the wait ends.
//
//     auto* c = new TCekaniNaPraci(okno, text, storno);
//     c->Prace().start(prace, [c, ...](R r) { c->Skonci(); ... }, [c](...) { c->Skonci(); ... });
//     QObject::connect(c, &TCekaniNaPraci::Zruseno, okno, [...] { ... });
//     c->open();
//
// Cancel abandons the job (nothing of it arrives) and emits Zruseno. The
// wait deletes itself once it has ended either way; destroying its window
// ends it too.
#include <QProgressDialog>

#include <string>

namespace bl {
class Worker;
}

class TCekaniNaPraci : public QProgressDialog {
    Q_OBJECT
public:
    TCekaniNaPraci(QWidget* rodic, const std::string& text, const std::string& storno);

    bl::Worker& Prace() { return *prace_; }
    // The job has delivered: the wait closes (call it first in `done` and
    // `failed`).
    void Skonci();

signals:
    void Zruseno();

private:
    bl::Worker* prace_;
    bool konec_ = false;
};
