/*
 * Names the placeholder, takes its title in the interface language, and starts it at the size its
 * sizeHint reports.
 */
#include "app/placeholdereditor.h"

#include "app/workspace.h"

PlaceholderEditor::PlaceholderEditor(const QString &objectName, TextPair title,
                                     const Workspace &workspace, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    setWindowTitle(workspace.text(title));
    resize(480, 360);
}
