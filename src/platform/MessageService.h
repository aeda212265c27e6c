#pragma once
// How code without a window tells the user something (a failed save, a
// broken file) and asks a question. The UI installs a handler that shows its
// message box; tests install a recorder. Without a handler the text goes to
// stderr and the safe default answer is given.
//
// showMessage may be called from any thread; the handler is called on the
// calling thread. The message box's handler (PripojTFZpravu,
// mainwindow/ui/TFZprava.h) shows a worker thread's message on the UI thread
// while the worker waits for the answer.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace bl {

enum class MessageKind { Question = 0, Warning = 1, Error = 2, Information = 3 };

// Button sets.
enum MessageButtons { ButtonsOk = 0, ButtonsYesNoCancel = 1, ButtonsYesNo = 2, ButtonsYesNoAll = 3 };

// Answers: the first button (OK or Yes), No, Cancel, All.
enum MessageAnswer { AnswerYes = 0, AnswerOk = 0, AnswerNo = 1, AnswerCancel = 2, AnswerAll = 3 };

using MessageHandler = std::function<int(const std::string& text, MessageKind kind, int buttons)>;

// Installs the handler (an empty one uninstalls) and returns the previous one.
MessageHandler setMessageHandler(MessageHandler handler);

// Shows the text (UTF-8) and returns the answer. An answer that the button
// set does not offer, and an unknown button set, give the default answer.
int showMessage(const std::string& text, MessageKind kind, int buttons = ButtonsOk);

// The answer when nobody can be asked: OK, No for Yes/No, Cancel otherwise.
int defaultAnswer(int buttons);

// For its lifetime, the messages raised on the thread that made it go to
// `handler` instead of the installed handler: a worker thread that reports
// its own failure collects what the code it runs would show.
class ScopedThreadMessages {
public:
    explicit ScopedThreadMessages(MessageHandler handler);
    ~ScopedThreadMessages();
    ScopedThreadMessages(const ScopedThreadMessages&) = delete;
    ScopedThreadMessages& operator=(const ScopedThreadMessages&) = delete;

private:
    MessageHandler handler_;
    const MessageHandler* previous_;
};

// Installs itself as the handler for its lifetime and records every
// message; answers come from the queue, then the default answer.
class ScopedMessageRecorder {
public:
    struct Message {
        std::string text;
        MessageKind kind;
        int buttons;
    };

    ScopedMessageRecorder();
    ~ScopedMessageRecorder();
    ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
    ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

    void queueAnswer(int answer);
    std::vector<Message> messages() const;
    std::vector<std::string> texts() const;
    void clear();

private:
    struct State {
        mutable std::mutex mutex;
        std::vector<Message> messages;
        std::deque<int> answers;
    };
    std::shared_ptr<State> state_;
    MessageHandler previous_;
};

}  // namespace bl
