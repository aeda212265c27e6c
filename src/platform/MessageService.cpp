/*
 * Routes a message to whoever is to show it and returns an answer that fits the buttons.
 * showMessage() tries the calling thread's own handler, then the process-wide one, and with
 * neither it prints to stderr and gives the default answer. The two scoped classes install a
 * handler for their lifetime and put the former one back, so nested scopes must end in reverse
 * order.
 */
#include "platform/MessageService.h"

#include <cstdio>

namespace bl {

namespace {

// Guards g_handler, and also keeps messages printed by showMessage() from mixing on stderr.
std::mutex g_mutex;
// Shared so that a call keeps its handler alive while another thread swaps it.
std::shared_ptr<const MessageHandler> g_handler;
// A worker thread's own handler (ScopedThreadMessages), before the global one.
thread_local const MessageHandler* t_handler = nullptr;

const char* kindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Question: return "Question";
    case MessageKind::Warning: return "Warning";
    case MessageKind::Error: return "Error";
    case MessageKind::Information: return "Information";
    }
    return "Message";
}

// The range tests depend on the numeric order of the answer constants; renumbering them changes
// which answers are accepted.
bool offered(int buttons, int answer)
{
    switch (buttons) {
    case ButtonsOk: return answer == AnswerOk;
    case ButtonsYesNoCancel: return answer >= AnswerYes && answer <= AnswerCancel;
    case ButtonsYesNo: return answer == AnswerYes || answer == AnswerNo;
    // The box can also be closed, which is Cancel.
    case ButtonsYesNoAll: return answer >= AnswerYes && answer <= AnswerAll;
    }
    return false;
}

}  // namespace

// Returns a copy of the former handler so that the caller can reinstall it. An empty handler
// clears the slot, and messages then go to stderr.
MessageHandler setMessageHandler(MessageHandler handler)
{
    std::shared_ptr<const MessageHandler> next;
    if (handler)
        next = std::make_shared<const MessageHandler>(std::move(handler));
    std::lock_guard lock(g_mutex);
    std::shared_ptr<const MessageHandler> old = std::move(g_handler);
    g_handler = std::move(next);
    return old ? *old : MessageHandler();
}

// Picks the answer that agrees to nothing: Cancel where it can be given, otherwise No, and OK
// where there is no choice.
int defaultAnswer(int buttons)
{
    switch (buttons) {
    case ButtonsYesNo: return AnswerNo;
    case ButtonsYesNoCancel:
    case ButtonsYesNoAll: return AnswerCancel;
    default: return AnswerOk;
    }
}

int showMessage(const std::string& text, MessageKind kind, int buttons)
{
    // An unknown button set is treated as a plain OK box, and handlers receive the corrected
    // value.
    if (buttons < ButtonsOk || buttons > ButtonsYesNoAll)
        buttons = ButtonsOk;
    if (t_handler) {
        const int answer = (*t_handler)(text, kind, buttons);
        return offered(buttons, answer) ? answer : defaultAnswer(buttons);
    }
    std::shared_ptr<const MessageHandler> handler;
    {
        std::lock_guard lock(g_mutex);
        handler = g_handler;
    }
    // Called without the lock: a message box runs an event loop, which may
    // show another message.
    if (handler) {
        const int answer = (*handler)(text, kind, buttons);
        return offered(buttons, answer) ? answer : defaultAnswer(buttons);
    }
    std::lock_guard lock(g_mutex);
    std::fprintf(stderr, "Bralinovka %s: %s\n", kindName(kind), text.c_str());
    return defaultAnswer(buttons);
}

ScopedThreadMessages::ScopedThreadMessages(MessageHandler handler)
    : handler_(std::move(handler)), previous_(t_handler)
{
    // Other code now holds the address of this object's member, so the object must stay in place,
    // and be destroyed on the same thread.
    t_handler = &handler_;
}

ScopedThreadMessages::~ScopedThreadMessages() { t_handler = previous_; }

ScopedMessageRecorder::ScopedMessageRecorder() : state_(std::make_shared<State>())
{
    // The handler owns a share of the state, so a call still running on another thread can finish
    // after the recorder is gone.
    std::shared_ptr<State> state = state_;
    previous_ = setMessageHandler([state](const std::string& text, MessageKind kind, int buttons) {
        std::lock_guard lock(state->mutex);
        state->messages.push_back({text, kind, buttons});
        if (state->answers.empty())
            return defaultAnswer(buttons);
        // Answers are used in the order queued. One that the buttons do not offer is still used
        // up: Yes queued for an OK box is replaced by OK in showMessage().
        const int answer = state->answers.front();
        state->answers.pop_front();
        return answer;
    });
}

ScopedMessageRecorder::~ScopedMessageRecorder()
{
    setMessageHandler(std::move(previous_));
}

void ScopedMessageRecorder::queueAnswer(int answer)
{
    std::lock_guard lock(state_->mutex);
    state_->answers.push_back(answer);
}

std::vector<ScopedMessageRecorder::Message> ScopedMessageRecorder::messages() const
{
    std::lock_guard lock(state_->mutex);
    return state_->messages;
}

std::vector<std::string> ScopedMessageRecorder::texts() const
{
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> out;
    for (const Message& m : state_->messages)
        out.push_back(m.text);
    return out;
}

// Drops the answers still queued as well, so later messages get the defaults until new ones are
// added.
void ScopedMessageRecorder::clear()
{
    std::lock_guard lock(state_->mutex);
    state_->messages.clear();
    state_->answers.clear();
}

}  // namespace bl
