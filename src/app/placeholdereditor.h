#pragma once

#include "app/editorhooks.h"
#include "i18n/textpair.h"

#include <QWidget>

class Workspace;

// An editor window not built yet: it has the editor's name and title so the
// window commands already behave as they will with the real editor.
class PlaceholderEditor : public QWidget, public EditorHooks
{
    Q_OBJECT

public:
    PlaceholderEditor(const QString &objectName, TextPair title, const Workspace &workspace,
                      QWidget *parent = nullptr);

    QSize sizeHint() const override { return {480, 360}; }
};
