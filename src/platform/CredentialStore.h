#pragma once
// Account names and passwords kept in the desktop's Secret Service (through
// QtKeychain over libsecret), never in the INI store, a log or a file of
// ours. Keys name the window state they belong to ("FLogin/Heslo").
//
// Every value is also held in memory for the run: a secret the user typed is
// used by this run even when no keyring answers; then it is not stored, and
// cannotStore() is emitted once so that the UI can say so.
//
// The keyring answers asynchronously on this object's thread (the UI
// thread): load() and store() return at once. While a job is unanswered the
// store holds the application's quit lock, so closing the last window lets
// the main loop run until the keyring has answered (for at most
// quitHoldMs), and nothing is left to store after it ends. QtKeychain's
// insecure fallback (a plain-text settings file) stays off.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QEventLoopLocker;
class QTimer;

namespace bl {

class CredentialStore : public QObject {
    Q_OBJECT
public:
    explicit CredentialStore(QString service = QStringLiteral("Bralinovka"), QObject* parent = nullptr);
    ~CredentialStore() override;

    const QString& service() const { return service_; }

    // Asks the keyring for each key; `done` runs on this thread when every
    // answer has arrived. A key the keyring lacks, or a keyring that does
    // not answer, reads as empty. A value stored meanwhile is kept.
    void load(const QStringList& keys, std::function<void()> done = {});

    // The value held for this run.
    QString value(const QString& key) const;

    // Holds the value for the run and writes it to the keyring when it
    // differs from what the keyring holds; an empty value removes the entry.
    void store(const QString& key, const QString& value);

    // False once the keyring failed to answer or refused a write.
    bool keyringWorks() const { return keyringWorks_; }
    // Jobs sent to the keyring and not answered yet.
    int pending() const { return pending_; }

    // How long unanswered jobs may keep the application from quitting.
    static constexpr int quitHoldMs = 5000;

signals:
    // The first secret of the run that could not be stored, with the
    // keyring's reason. Emitted once per store object.
    void cannotStore(const QString& reason);

private:
    void writeToKeyring(const QString& key, const QString& value);
    void jobStarted();
    void jobEnded();

    QString service_;
    QHash<QString, QString> values_;  // what this run uses
    QHash<QString, QString> stored_;  // what the keyring is known to hold
    QSet<QString> typed_;             // stored while its read was under way
    bool keyringWorks_ = true;
    bool toldCannotStore_ = false;
    int pending_ = 0;
    std::unique_ptr<QEventLoopLocker> quitHold_;  // while pending_ > 0, up to quitHoldMs
    QTimer* quitHoldTimer_ = nullptr;
};

}  // namespace bl
