/*
 * Maps each button set to the answer that Escape and Enter stand for, so a front end without real
 * buttons answers as the box would. It also gives a plain file-choice service a filter-aware
 * variant.
 */
#include "core/support/promptservice.h"

PromptAnswer escapeAnswer(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptAnswer::Ok;
    // YesNo has no Cancel, so No, its last button, is the answer that leaves things as they are.
    case PromptButtons::YesNo:
        return PromptAnswer::No;
    case PromptButtons::OkCancel:
    case PromptButtons::YesNoCancel:
    case PromptButtons::RetryCancel:
    case PromptButtons::RemoveKeepCancel:
    case PromptButtons::WriteAnywayCancel:
        return PromptAnswer::Cancel;
    }
    // Reached only for a value outside the listed enumerators.
    return PromptAnswer::Cancel;
}

PromptAnswer defaultAnswer(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
    case PromptButtons::OkCancel:
        return PromptAnswer::Ok;
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
        return PromptAnswer::Yes;
    case PromptButtons::RetryCancel:
        return PromptAnswer::Retry;
    case PromptButtons::RemoveKeepCancel:
        // No is "Keep them", so Enter keeps what the first button would remove.
        return PromptAnswer::No;
    case PromptButtons::WriteAnywayCancel:
        return PromptAnswer::Cancel; // a write the radio may refuse is never the default
    }
    return PromptAnswer::Ok;
}

std::optional<FileChoice> PromptService::chooseFileAndFilter(const FileRequest &request)
{
    // A service without filters reports filter 0, the first of the request's filters.
    if (const auto path = chooseFile(request))
        return FileChoice{*path, 0};
    return std::nullopt;
}
