#include "forms/tree_view.h"

#include <algorithm>
#include <functional>

namespace forms {

TreeNode::TreeNode(QString text, QString page, TreeNode* parent)
    : m_text(std::move(text)), m_page(std::move(page)), m_parent(parent)
{
}

QString TreeNode::path() const
{
    QStringList texts;
    for (const TreeNode* n = this; n; n = n->parent()) texts.prepend(n->text());
    return texts.join(QStringLiteral(" > "));
}

TreeNode& TreeView::addNode(TreeNode* parent, const QString& text, const QString& page)
{
    auto& list = parent ? parent->m_children : m_top;
    list.push_back(std::make_unique<TreeNode>(text, page, parent));
    changed();
    return *list.back();
}

std::vector<TreeNode*> TreeView::nodes() const
{
    std::vector<TreeNode*> result;
    const std::function<void(const std::vector<std::unique_ptr<TreeNode>>&)> walk = [&](const auto& list) {
        for (const auto& n : list) {
            result.push_back(n.get());
            walk(n->children());
        }
    };
    walk(m_top);
    return result;
}

TreeNode* TreeView::find(const QString& path) const
{
    const QStringList texts = path.split(QStringLiteral(" > "));
    const std::vector<std::unique_ptr<TreeNode>>* list = &m_top;
    TreeNode* found = nullptr;
    for (const QString& t : texts) {
        const auto it = std::find_if(list->begin(), list->end(), [&](const auto& n) { return n->text() == t; });
        if (it == list->end()) return nullptr;
        found = it->get();
        list = &found->children();
    }
    return found;
}

void TreeView::select(TreeNode* node)
{
    if (m_selected == node) return;
    mark(node);
    if (onChange) onChange();
}

void TreeView::mark(TreeNode* node)
{
    if (m_selected == node) return;
    m_selected = node;
    changed();
}

void TreeView::setReadOnly(bool v)
{
    m_readOnly = v;
    changed();
}

}  // namespace forms
