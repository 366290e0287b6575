#pragma once

class MainWindow;
class PromptService;
class Workspace;

// Registers the editor windows the main window opens by name.
void registerEditors(MainWindow &window, Workspace &workspace, PromptService &prompts);
