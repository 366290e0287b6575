#pragma once

class EditorRegistry;
class PromptService;
class Session;

// Registers the program's editor windows: the channel window and list, the
// option features, the weather channels and the roger-beep tone designer.
void registerEditors(EditorRegistry &registry, Session &workspace, PromptService &prompts);
