#pragma once

#include <QString>
#include <span>

namespace forms {
class TreeView;
}

// The product tree `TreeView1`: the only way to a product tab. Each leaf node opens a page.
namespace app {

class MainWindow;

// What a node does to the check box of the manual zinc thickness `CheckBox55`.
enum class ZincSwitch { Shown, UntickedAndHidden };
// What a node prepares before its page opens.
enum class NodePreparation { None, RoundAdapterRoundSpigot, RectAdapterRoundSpigot, RectAdapterRectSpigot, Goods, NonStandard };

struct TreeLeaf {
    const char16_t* path;  // the node's texts from the top, joined by " > "
    const char16_t* page;
    int index;  // the page's index in `PageControl1`
    ZincSwitch zinc;
    NodePreparation preparation;
};

// The nodes that open a page, in the order of the tree.
std::span<const TreeLeaf> treeLeaves();
// The leaf of a node path; nullptr for a group node or an unknown path.
const TreeLeaf* treeLeaf(const QString& path);

// Puts every node into the tree (the group nodes made along the leaves' paths).
void buildProductTree(forms::TreeView& tree);

// `TreeView1Change`: the selected node changed; opens its page as its row says.
void TreeView1Change(MainWindow& w);

// A command showed another page, or turned the goods page to a kind of line (1 goods and services, 2
// products made to order): the tree marks the node that opens the page shown (the goods page's by its
// kind; none for a page without a node), without opening the page again, so that a click on any other
// node opens that node's page.
void markShownPage(MainWindow& w, int goodsKind);

}  // namespace app
