#pragma once
// Network work of the export dialogs on a thread of its own: the inputs are
// copied in, the work sees a cancel flag, and the result comes back on the
// dialog's thread through its event loop. Destroying the object cancels and
// waits, so no thread outlives its dialog.
#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class TPraceNaPozadi : public QObject {
public:
    explicit TPraceNaPozadi(QObject* rodic = nullptr) : QObject(rodic) {}
    ~TPraceNaPozadi() override { Zastav(); }

    // From Spust until its result has been handed over (or dropped).
    bool Bezi() const { return ceka_; }
    // Cancels the work, waits for its thread, and drops its result.
    void Zastav()
    {
        zruseno_ = true;
        ++generace_;
        ceka_ = false;
        if (vlakno_)
            vlakno_->wait();
        vlakno_.reset();
    }

    // Runs `prace` on the thread; `hotovo` gets its result here, unless this
    // object was destroyed first.
    template <class R>
    void Spust(std::function<R(const std::atomic<bool>& zruseno)> prace, std::function<void(R)> hotovo)
    {
        Zastav();
        zruseno_ = false;
        ceka_ = true;
        const int generace = generace_;
        QPointer<TPraceNaPozadi> ja(this);
        vlakno_.reset(QThread::create([this, ja, generace, prace = std::move(prace), hotovo = std::move(hotovo)]() mutable {
            auto vysledek = std::make_shared<R>(prace(zruseno_));
            QMetaObject::invokeMethod(
                this, [ja, generace, vysledek, hotovo] {
                    if (ja && ja->generace_ == generace) {
                        ja->ceka_ = false;
                        hotovo(std::move(*vysledek));
                    }
                },
                Qt::QueuedConnection);
        }));
        vlakno_->start();
    }

private:
    std::atomic<bool> zruseno_{false};
    int generace_ = 0;  // these two are touched on this object's thread only
    bool ceka_ = false;
    std::unique_ptr<QThread> vlakno_;
};
