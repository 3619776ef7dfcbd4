#pragma once
// The studio started with a book of a given tree shape (see treeshape.h), and the ways a test
// reaches its chapter tree.

#include "treeshape.h"

#include "tests/studio/studiotesting.h"

class QLineEdit;

namespace qv::test {

class TreeWindowTest : public StudioTest {
protected:
    // Starts the studio with a book of that shape; its first chapter is selected and shown.
    void openShape(const QString &shape);
    QModelIndex node(const QString &name) const;
    // Selects a node without a tree click, as the keyboard does: nothing is switched.
    void select(const QString &name);
    QString selectedName() const;
    bool expanded(const QString &name) const;
    QString shape() const;
    // The title editor open in the tree, or nullptr.
    QLineEdit *titleEditor() const;
    // The text of a slot's content stream.
    QString slotText(qint32 slot) const;
};

} // namespace qv::test
