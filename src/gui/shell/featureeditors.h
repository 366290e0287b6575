#pragma once

class MainWindow;
class PromptService;
class Workspace;

// Registers the option features window, the roger-beep tone designer and the
// weather channel window with the main window.
void registerFeatureEditors(MainWindow &window, Workspace &workspace, PromptService &prompts);
