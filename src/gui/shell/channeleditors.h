#pragma once

class MainWindow;
class PromptService;
class Workspace;

// Registers the channel window with the main window.
void registerChannelEditors(MainWindow &window, Workspace &workspace, PromptService &prompts);
