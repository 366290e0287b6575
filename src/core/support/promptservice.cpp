#include "core/support/promptservice.h"

PromptAnswer escapeAnswer(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptAnswer::Ok;
    case PromptButtons::YesNo:
        return PromptAnswer::No;
    case PromptButtons::OkCancel:
    case PromptButtons::YesNoCancel:
    case PromptButtons::RetryCancel:
    case PromptButtons::RemoveKeepCancel:
        return PromptAnswer::Cancel;
    }
    return PromptAnswer::Cancel;
}
