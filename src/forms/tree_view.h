#pragma once

#include "forms/control.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace forms {

// One node of a tree: its text, the page it opens (empty for a group node, which only unfolds)
// and its children.
class TreeNode {
public:
    TreeNode(QString text, QString page, TreeNode* parent);
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;

    const QString& text() const { return m_text; }
    const QString& page() const { return m_page; }
    TreeNode* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<TreeNode>>& children() const { return m_children; }
    bool isGroup() const { return !m_children.empty(); }
    // The texts from the top level down to this node, joined by " > ".
    QString path() const;

private:
    friend class TreeView;
    QString m_text;
    QString m_page;
    TreeNode* m_parent;
    std::vector<std::unique_ptr<TreeNode>> m_children;
};

// A tree of nodes with one selected node. Selecting another node (by mouse, keys or the program)
// fires onChange; selecting the node already selected fires nothing.
class TreeView : public Control {
public:
    explicit TreeView(QString name) : Control(Kind::TreeView, std::move(name)) {}

    // Adds a node under parent (nullptr: the top level) and returns it.
    TreeNode& addNode(TreeNode* parent, const QString& text, const QString& page = {});
    const std::vector<std::unique_ptr<TreeNode>>& topNodes() const { return m_top; }
    // Every node, each before its children, in the order shown.
    std::vector<TreeNode*> nodes() const;
    // The node at a path of texts joined by " > "; nullptr when there is none.
    TreeNode* find(const QString& path) const;

    TreeNode* selected() const { return m_selected; }
    void select(TreeNode* node);
    // Selects the node without onChange: the program shows already what the node opens.
    void mark(TreeNode* node);

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool v);

    Handler onChange;

private:
    std::vector<std::unique_ptr<TreeNode>> m_top;
    TreeNode* m_selected = nullptr;
    bool m_readOnly = false;
};

}  // namespace forms
