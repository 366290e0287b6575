#pragma once

#include <QString>
#include <optional>

// RemoveKeepCancel: "Remove them" answers Yes, "Keep them" No.
// WriteAnywayCancel: "Write anyway" answers Yes; Enter and Escape cancel.
enum class PromptButtons {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    RetryCancel,
    RemoveKeepCancel,
    WriteAnywayCancel
};
enum class PromptIcon { None, Critical, Question, Exclamation };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

// One message box: the text, its buttons and icon, and an optional second text
// with details (a system's reason, for instance).
struct Prompt
{
    QString text;
    PromptButtons buttons = PromptButtons::Ok;
    PromptIcon icon = PromptIcon::None;
    QString informativeText;

    friend bool operator==(const Prompt &, const Prompt &) = default;
};

struct FileRequest
{
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString filter;       // "Data File (*.dat)"; several separated by ";;"
    QString proposedPath; // folder or file the dialog starts with
};

// A file chosen, and which of the request's filters it was chosen under.
struct FileChoice
{
    QString path;
    int filter = 0; // index among the request's ";;"-separated filters
};

// Every message box and file dialog of the program goes through this service,
// so the windows stay testable and a command-line front end can answer instead.
class PromptService
{
public:
    virtual ~PromptService() = default;

    virtual PromptAnswer ask(const Prompt &prompt) = 0;

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileRequest &request) = 0;
    // The same with the filter chosen, where the request offers several (a
    // file type). A service without a choice of filters gives the first.
    virtual std::optional<FileChoice> chooseFileAndFilter(const FileRequest &request);

    // A message with an OK button only.
    void tell(const QString &text, PromptIcon icon = PromptIcon::None)
    {
        ask(Prompt{text, PromptButtons::Ok, icon, {}});
    }
};

// The answer that leaves things as they are: the last button of the box.
PromptAnswer escapeAnswer(PromptButtons buttons);
// The answer of the button Enter presses: the first of the box, but "Keep
// them" where the first would remove something.
PromptAnswer defaultAnswer(PromptButtons buttons);
