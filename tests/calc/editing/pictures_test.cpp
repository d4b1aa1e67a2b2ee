// Every sketch the product tabs show or the calculators write into column 89 is a file of the default
// Data folder. The walk goes over the declarations, the pictures a priced row names and the sketches
// the tabs load as every list item and check box is chosen and the picture buttons are pressed.
#include "calc/editing/editing_fixture.h"
#include "util/paths.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImageReader>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString kPict = QStringLiteral(STAVLO_TEST_DATA) + u"/pict"_s;

bool isPicture(const QString& name)
{
    return !name.isEmpty() && QFileInfo(util::resolvePath(kPict, name)).isFile();
}

// The controls under a control, itself included.
void collect(forms::Control& c, std::vector<forms::Control*>& out)
{
    out.push_back(&c);
    for (forms::Control* child : c.children()) collect(*child, out);
}

}  // namespace

class Pictures : public EditingTest {
public:
    QSet<QString> shown;
    QSet<QString> cut;  // pictures larger than their place, which the screen cuts
    QHash<QString, QSize> sizes;  // each picture file is read once

    // The program's own Data\Pict, so that no sketch falls back to another for want of a copy.
    void copyPictures() const
    {
        QDirIterator it(kPict, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = data(u"pict/"_s + QDir(kPict).relativeFilePath(file));
            QDir().mkpath(QFileInfo(target).path());
            QFile::remove(target);
            QFile::copy(file, target);
        }
    }
    // What every image of the window shows now, as a name under Data\Pict.
    void recordImages()
    {
        for (const auto& c : w().controls()) {
            const auto* image = dynamic_cast<const forms::Image*>(c.get());
            if (!image || image->pictureFile().isEmpty()) continue;
            const QString file = QDir::fromNativeSeparators(image->pictureFile());
            const int at = file.indexOf(u"/pict/"_s, 0, Qt::CaseInsensitive);
            const QString name = at < 0 ? file : file.mid(at + 6);
            shown << name + u"  ("_s + image->name() + u')';
            auto known = sizes.constFind(name);
            if (known == sizes.constEnd()) known = sizes.insert(name, QImageReader(util::resolvePath(kPict, name)).size());
            const QSize size = *known;
            const forms::Geometry& place = image->geometry();
            // Only a picture drawn at its own size into a place of a set size can be cut.
            if (!image->stretch() && size.isValid() && place.width >= 0 && place.height >= 0
                && (size.width() > place.width || size.height() > place.height)) {
                cut << u"%1 %2x%3 in %4 %5x%6"_s.arg(name).arg(size.width()).arg(size.height()).arg(image->name())
                           .arg(place.width).arg(place.height);
            }
        }
    }
    std::string cutOnes() const
    {
        QStringList out = cut.values();
        out.sort();
        return out.join(u'\n').toStdString();
    }
    std::vector<std::string> missing() const
    {
        std::vector<std::string> out;
        for (const QString& s : shown) {
            const QString name = s.section(u"  ("_s, 0, 0);
            if (!isPicture(name)) out.push_back(s.toStdString());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Pictures, EveryDeclaredAndWrittenPictureIsInTheDataFolder)
{
    copyPictures();
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        if (decl->picture && *decl->picture) shown << QString::fromUtf16(decl->picture) + u"  ("_s + QString::fromUtf16(decl->button) + u')';
    }
    recordImages();

    priceEveryProduct();
    for (int r = 1; r < grid().rowCount() - 1; ++r) {
        const QString picture = grid().cell(estimate::col::Picture, r);
        if (!picture.isEmpty()) shown << picture + u"  (row "_s + grid().cell(estimate::col::Name, r) + u')';
    }
    EXPECT_EQ(missing(), std::vector<std::string>{});
    EXPECT_EQ(cutOnes(), "");
}

TEST_F(Pictures, EverySketchATabLoadsIsInTheDataFolder)
{
    copyPictures();
    // Every page, with the buttons its restores press to refresh its sketches.
    QHash<QString, QStringList> pages;
    for (const auto& c : w().controls()) {
        // A page of pages (the settings) is walked whole as its outer page.
        const forms::Control* pageControl = c->parent();
        const bool inner = pageControl && dynamic_cast<const forms::TabSheet*>(pageControl->parent());
        if (dynamic_cast<const forms::TabSheet*>(c.get()) && !inner) pages[c->name()];
    }
    for (const calc::RestoreDecl* r : calculators->restores()) {
        QStringList& buttons = pages[QString::fromUtf16(r->tab->page)];
        for (const calc::ButtonName& b : r->beforeCalculator) buttons << b.str();
        for (const calc::ButtonName& b : r->then) buttons << b.str();
    }
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        SCOPED_TRACE(page.key().toStdString());
        std::vector<forms::Control*> controls;
        collect(w().tabSheet(page.key()), controls);
        std::vector<forms::Edit*> edits;
        for (forms::Control* c : controls) {
            if (auto* e = dynamic_cast<forms::Edit*>(c)) edits.push_back(e);
        }
        const auto refresh = [&] {
            for (const QString& b : page.value()) w().runCommand([&] { w().button(b).click(); });
            recordImages();
        };
        // Sizes, heights and angles choose sketches too: a spigot of height 0 is none, a hole of
        // size 0 is none, an angle of 90 has a sketch of its own.
        const auto refreshWithSizes = [&] {
            refresh();
            std::vector<QString> was;
            for (forms::Edit* e : edits) was.push_back(e->text());
            for (const QString& value : {u"0"_s, u"90"_s}) {
                for (forms::Edit* e : edits) w().runCommand([&] { e->setText(value); });
                refresh();
            }
            for (size_t i = 0; i < edits.size(); ++i) w().runCommand([&] { edits[i]->setText(was[i]); });
        };
        for (forms::Control* c : controls) {
            if (auto* radio = dynamic_cast<forms::RadioButton*>(c)) {
                w().runCommand([&] { radio->setChecked(true); });
                refreshWithSizes();
            }
        }
        for (forms::Control* c : controls) {
            if (auto* box = dynamic_cast<forms::CheckBox*>(c)) {
                for (const bool on : {true, false}) {
                    w().runCommand([&] { box->setChecked(on); });
                    refresh();
                }
            }
        }
        for (forms::Control* c : controls) {
            auto* list = dynamic_cast<forms::ComboBox*>(c);
            if (!list) continue;
            const int was = list->itemIndex();
            for (int i = 0; i < list->items().size(); ++i) {
                w().runCommand([&] { list->userSelect(i); });
                refreshWithSizes();
            }
            w().runCommand([&] { list->userSelect(was); });
        }
        // The branch angles of the crosses choose their sketches.
        for (const QString& angle : {u"45"_s, u"90"_s}) {
            for (forms::Control* c : controls) {
                if (auto* e = dynamic_cast<forms::Edit*>(c); e && e->caption().contains(u"град"_s)) {
                    w().runCommand([&] { e->setText(angle); });
                    refresh();
                }
            }
        }
    }
    EXPECT_EQ(missing(), std::vector<std::string>{});
    EXPECT_FALSE(ui.messageLines().join(u'\n').contains(u"Не найден файл изображения"_s)) << messages();
    EXPECT_EQ(cutOnes(), "");
}

// Each bracket, support, plate and clamp shows its own sketch on its tab and names it in its rows,
// so that the graphic appendix tells them apart; so do the insulated transition and the pass-through.
TEST_F(Pictures, TheSupportsAndClampsShowSketchesOfTheirOwn)
{
    const std::pair<calc::ImageName, const char*> sketches[] = {
        {supports::WallBracketImage, "kronstand.jpg"},      {supports::WallBracketNsImage, "kronstand.jpg"},
        {supports::SupportBracketImage, "kronopor.jpg"},    {supports::SupportBracketNsImage, "kronopor.jpg"},
        {supports::SupportPlateImage, "plastoporst.jpg"},   {supports::SupportPlateNsImage, "plastopornest.jpg"},
        {supports::Image49, "KronProm.gif"},                {supports::TensionClampImage, "homutstag.jpg"},
        {supports::SplitClampImage, "homutrasbor.jpg"},     {supports::GuyWireClampImage, "homutrastag.jpg"},
        {supports::HangingClampImage, "homutpodves.jpg"},   {insulated::InsulatedTransitionImage, "perehutepl.jpg"},
        {chimneys::PassThroughImage, "uzelprohkrug.jpg"},
    };
    for (const auto& [image, file] : sketches) {
        EXPECT_EQ(QFileInfo(image.in(w()).pictureFile()).fileName().toStdString(), file) << image;
    }
    // Each file a sketch of its own: no two of them the same drawing.
    QHash<QByteArray, QString> drawings;
    for (const char* file : {"kronstand.jpg", "kronopor.jpg", "plastoporst.jpg", "plastopornest.jpg", "KronProm.gif",
                             "KronPromS.gif", "homutstag.jpg", "homutrasbor.jpg", "homutrastag.jpg", "homutpodves.jpg",
                             "perehutepl.jpg", "uzelprohkrug.jpg"}) {
        QFile f(kPict + u'/' + QString::fromUtf8(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        const QByteArray hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        EXPECT_FALSE(drawings.contains(hash)) << file << " draws what " << drawings.value(hash).toStdString() << " draws";
        drawings.insert(hash, QString::fromUtf8(file));
    }
}

TEST_F(Pictures, AReopenedOrRecalculatedSquareTransitionShowsItsOwnType)
{
    const auto shows = [this](calc::ImageName image) {
        return QFileInfo(image.in(w()).pictureFile()).fileName().toStdString();
    };
    // The contract test's inputs, of the type given.
    const auto priceType = [this](calc::ButtonName button, calc::ListName types, int type) {
        for (const auto& [name, value] : editing::productInputs().value(button.str())) {
            input(name, QString::fromUtf8(value));
        }
        choose(types, type);
        press(button);
    };
    // Rectangular transitions, one of each panel, of types 4 and 2; the tab then shows type 1.
    transitions::RadioButton4.in(w()).setChecked(true);
    priceType(transitions::Button13, transitions::sComboBox87, 3);
    transitions::RadioButton3.in(w()).setChecked(true);
    priceType(transitions::Button12, transitions::sComboBox86, 1);
    choose(transitions::sComboBox86, 0);
    ASSERT_EQ(messages(), "");
    ASSERT_EQ(shows(transitions::Image11), "kvkvbtip1.gif");
    editModeOn();
    select(visibleRow(1));
    EXPECT_EQ(shows(transitions::Image11), "kvkvbtip4.gif");
    select(visibleRow(2));
    EXPECT_EQ(shows(transitions::Image11), "kvkvbtip2.gif");

    // A square-to-round transition of type 6 recalculated while the tab shows the standard panel.
    set::N41.in(w()).click();
    emptyEstimate();
    transitions::RadioButton10.in(w()).setChecked(true);
    priceType(transitions::Button40, transitions::sComboBox91, 5);
    transitions::RadioButton9.in(w()).setChecked(true);
    choose(transitions::sComboBox90, 1);
    ASSERT_EQ(shows(transitions::Image12), "kvkrbtip2.gif");
    editModeOn();
    ui.clearMessages();
    recalculate();
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(shows(transitions::Image12), "kvkrbtip6.gif");
    EXPECT_EQ(grid().cell(estimate::col::Picture, visibleRow(1)).toStdString(), "kvkrbtip6.gif");
}
