#pragma once

class EditorRegistry;
class PromptService;
class Workspace;

// Registers the program's editor windows: the channel window and list, the
// option features, the weather channels and the roger-beep tone designer.
void registerEditors(EditorRegistry &registry, Workspace &workspace, PromptService &prompts);
