// The sketches of the adapter and plate tabs: one refresh (the hidden button `sButton54`) brings all
// twelve in line with their inputs, and on the four tabs with a hole it enables the second hole size
// only for a rectangular hole.
#include "calc/adapters/adapters.h"
#include "calc/common/workbench.h"
#include "util/error.h"

#include <QFile>
#include <QFileInfo>
#include <array>

using namespace Qt::StringLiterals;

namespace calc::adapters {

bool readablePicture(const QString& path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(8);
    return head.startsWith("GIF87a") || head.startsWith("GIF89a") || head.startsWith("\x89PNG")
           || head.startsWith("\xFF\xD8\xFF");
}

namespace {

// Loads the picture into the image, or the fallback when it cannot be loaded; true when the chosen
// picture itself was loaded. A fallback that cannot be loaded either ends the refresh.
bool load(Workbench& w, const QString& image, const QString& relative, const QString& fallback)
{
    const QString path = w.dataPath(relative);
    if (readablePicture(path)) {
        w.image(image).setPictureFile(path);
        return true;
    }
    const QString spare = w.dataPath(fallback);
    if (!readablePicture(spare)) throw util::Error(u"Не удалось загрузить рисунок «%1»."_s.arg(spare));
    w.image(image).setPictureFile(spare);
    return false;
}

// The controls of a tab that is not built (yet) are not refreshed.
bool present(const Workbench& w, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* n : names) {
        if (!w.has(QString::fromUtf16(n))) return false;
    }
    return true;
}

const QString& textOf(const Workbench& w, const char16_t* edit)
{
    return w.edit(QString::fromUtf16(edit)).text();
}

// Blocks 1 to 3: plate or adapter by the kind list, no spigot while H is "0" (a hole unless its sizes
// are "0"), the spigot at 90 degrees only for the angle text "90".
struct KindBlock {
    const char16_t* image;
    const char16_t* kind;
    const char16_t* h;
    std::array<const char16_t*, 2> hole;  // one or two sizes
    const char16_t* angle;
    const char16_t* fallback;
    // Plate files, then adapter files: no hole, hole, 90 degrees, other angle.
    std::array<std::array<const char16_t*, 4>, 2> files;
};

constexpr KindBlock kKindBlocks[] = {
    {u"Image73", u"sComboBox214", u"sEdit275", {u"sEdit272", nullptr}, u"sEdit276", u"Data\\Pict\\nopic.gif",
     {{{u"plkrnototv.gif", u"plkrotv.gif", u"plkrvr90.gif", u"plkrvr45.gif"},
       {u"adkrnototv.gif", u"adkrotv.gif", u"adkrvr90.gif", u"adkrvr45.gif"}}}},
    {u"Image69", u"sComboBox197", u"sEdit247", {u"sEdit244", nullptr}, u"sEdit248", u"Data\\Pict\\nopic2.gif",
     {{{u"plprnototv.gif", u"plprotv.gif", u"plpr90.gif", u"plpr45.gif"},
       {u"adprnototv.gif", u"adprotv.gif", u"adpr90.gif", u"adpr45.gif"}}}},
    {u"Image83", u"sComboBox249", u"sEdit353", {u"sEdit356", u"sEdit350"}, u"sEdit354", u"Data\\Pict\\nopic2.gif",
     {{{u"plprprnototv.gif", u"plprprotv.gif", u"plprpr90.gif", u"plprpr45.gif"},
       {u"adprprnototv.gif", u"adprprotv.gif", u"adprpr90.gif", u"adprpr45.gif"}}}},
};

void refreshKind(Workbench& w, const KindBlock& b)
{
    if (!present(w, {b.image, b.kind, b.h, b.hole[0], b.angle})) return;
    const int kind = w.combo(QString::fromUtf16(b.kind)).itemIndex();
    if (kind < 0 || kind > 1) return;
    int file = 0;
    if (textOf(w, b.h) == u"0"_s) {
        bool noHole = textOf(w, b.hole[0]) == u"0"_s;
        if (b.hole[1]) noHole = noHole && textOf(w, b.hole[1]) == u"0"_s;
        file = noHole ? 0 : 1;
    } else {
        file = textOf(w, b.angle) == u"90"_s ? 2 : 3;
    }
    load(w, QString::fromUtf16(b.image), u"Data\\Pict\\"_s + QString::fromUtf16(b.files[kind][file]),
         QString::fromUtf16(b.fallback));
}

// Blocks 4, 5, 11 and 12: the hole shape chooses the picture and enables the second hole size.
struct HoleBlock {
    const char16_t* image;
    const char16_t* shape;
    const char16_t* rectangular;
    const char16_t* round;
    const char16_t* second;
    const char16_t* secondLabel;
};

constexpr HoleBlock kHoleBlocks[] = {
    {u"Image94", u"sComboBox277", u"plastin\\krplprotv.gif", u"plastin\\krplkrotv.gif", u"sEdit442", u"sLabel1173"},
    {u"Image96", u"sComboBox279", u"plastin\\PrPrOtv.gif", u"plastin\\PrKrOtv.gif", u"sEdit452", u"sLabel1187"},
};
constexpr HoleBlock kAdapterHoleBlocks[] = {
    {u"Image102", u"sComboBox292", u"adprprotv.gif", u"adprotv.gif", u"sEdit491", u"sLabel1238"},
    {u"Image103", u"sComboBox295", u"plastin\\adkrprotv.gif", u"plastin\\adkrotv.gif", u"sEdit498", u"sLabel1248"},
};

void refreshHole(Workbench& w, const HoleBlock& b)
{
    if (!present(w, {b.image, b.shape, b.second})) return;
    const int shape = w.combo(QString::fromUtf16(b.shape)).itemIndex();
    if (shape < 0 || shape > 1) return;
    const bool rectangular = shape == 0;
    if (!load(w, QString::fromUtf16(b.image),
              u"Data\\Pict\\"_s + QString::fromUtf16(rectangular ? b.rectangular : b.round), u"Data\\Pict\\nopic2.gif"_s)) {
        return;
    }
    w.control(QString::fromUtf16(b.second)).setEnabled(rectangular);
    if (w.has(QString::fromUtf16(b.secondLabel))) w.control(QString::fromUtf16(b.secondLabel)).setEnabled(rectangular);
}

// Blocks 6 to 9: the spigot's connection group and the angle. Rectangular lists: with or without a
// connection; round lists: the star, no connection, the rubber seal, or a flange or flanged edge.
enum class Group { Star, Flange, None, Seal };

Group roundGroup(int item)
{
    return item == 0 ? Group::Star : item == 8 ? Group::None : item == 9 ? Group::Seal : Group::Flange;
}
Group rectGroup(int item)
{
    return item == 1 ? Group::None : Group::Flange;
}

struct ConnectionBlock {
    const char16_t* image;
    const char16_t* connection;
    const char16_t* angle;
    Group (*group)(int item);
    // By group (star, flange, none, seal): the file stem before "90"/"45" and its ending.
    std::array<std::array<const char16_t*, 2>, 4> files;
};

constexpr ConnectionBlock kConnectionBlocks[] = {
    {u"Image97", u"sComboBox282", u"sEdit453", rectGroup,
     {{{u"plprpr", u"soed"}, {u"plprpr", u"soed"}, {u"plprpr", u"notsoed"}, {u"plprpr", u"soed"}}}},
    {u"Image98", u"sComboBox284", u"sEdit461", roundGroup,
     {{{u"plprkr", u"zv"}, {u"plprkr", u"fl"}, {u"plprkr", u"not"}, {u"plprkr", u"rez"}}}},
    {u"Image99", u"sComboBox286", u"sEdit468", roundGroup,
     {{{u"krkr", u"zv"}, {u"krkr", u"fl"}, {u"krkr", u"not"}, {u"krkr", u"upl"}}}},
    {u"Image100", u"sComboBox288", u"sEdit471", rectGroup,
     {{{u"krpr", u"soed"}, {u"krpr", u"soed"}, {u"krpr", u"not"}, {u"krpr", u"soed"}}}},
};

void refreshConnection(Workbench& w, const ConnectionBlock& b)
{
    if (!present(w, {b.image, b.connection, b.angle})) return;
    const int item = w.combo(QString::fromUtf16(b.connection)).itemIndex();
    if (item < 0) return;
    const auto& f = b.files[static_cast<int>(b.group(item))];
    const QString angle = textOf(w, b.angle) == u"90"_s ? u"90"_s : u"45"_s;
    load(w, QString::fromUtf16(b.image),
         u"Data\\Pict\\plastin\\"_s + QString::fromUtf16(f[0]) + angle + QString::fromUtf16(f[1]) + u".gif"_s,
         u"Data\\Pict\\nopic2.gif"_s);
}

// Block 10: the round adapter with a rectangular branch, by its angle alone.
void refreshAngleOnly(Workbench& w)
{
    if (!present(w, {u"Image101", u"sEdit481"})) return;
    const bool right = textOf(w, u"sEdit481") == u"90"_s;
    load(w, u"Image101"_s, right ? u"Data\\Pict\\plastin\\adkrpr90.gif"_s : u"Data\\Pict\\plastin\\adkrpr45.gif"_s,
         u"Data\\Pict\\nopic2.gif"_s);
}

}  // namespace

void sButton54Click(Workbench& w)
{
    for (const KindBlock& b : kKindBlocks) refreshKind(w, b);
    for (const HoleBlock& b : kHoleBlocks) refreshHole(w, b);
    for (const ConnectionBlock& b : kConnectionBlocks) refreshConnection(w, b);
    refreshAngleOnly(w);
    for (const HoleBlock& b : kAdapterHoleBlocks) refreshHole(w, b);
}

}  // namespace calc::adapters
