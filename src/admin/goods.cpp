#include "admin/goods.h"

#include "admin/page_helpers.h"
#include "db/catalogue.h"
#include "db/grid_layouts.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace admin {

namespace {

const QString kPictureFolder = u"Data\\Pict\\ImgOborud\\"_s;
const QString kBlankPicture = u"blanck.jpg"_s;

template <class T>
T& existingOrNew(app::MainWindow& window, const QString& name, forms::TabSheet& page)
{
    return window.has(name) ? window.get<T>(name) : window.add<T>(name, &page);
}

// What "Открыть" hands to the desktop: documents and pictures, never a program or a script.
bool isDocument(const QString& name)
{
    static const QStringList kinds = {u"pdf"_s, u"djvu"_s, u"doc"_s, u"docx"_s, u"rtf"_s, u"odt"_s, u"xls"_s, u"xlsx"_s,
                                      u"ods"_s, u"txt"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"bmp"_s, u"tif"_s, u"tiff"_s};
    return kinds.contains(QFileInfo(name.trimmed()).suffix().toLower());
}

bool isFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

}  // namespace

GoodsPage::GoodsPage(app::MainWindow& window, forms::TabSheet& page, const Services& services)
    : m_window(window), m_page(page), m_services(services),
      m_categories(existingOrNew<forms::DataGrid>(window, u"DBGridKat"_s, page)),
      m_items(existingOrNew<forms::DataGrid>(window, u"DBGridTov"_s, page))
{
    for (forms::DataGrid* grid : {&m_categories, &m_items}) {
        grid->setReadOnly(true);
        grid->setColumnMoving(false);
    }
    m_categories.onScroll = [this] { ADOQueryKatAfterScroll(); };
    m_items.onScroll = [this] { ADOQueryTovAfterScroll(); };

    // The catalogue line's own inputs may stand already when the calculators were installed first.
    existingOrNew<forms::Label>(window, u"sLabel1308"_s, page).setCaption(u"Стоим. 1 /руб."_s);
    existingOrNew<forms::Edit>(window, u"sEdit534"_s, page);
    existingOrNew<forms::Label>(window, QString::fromUtf16(db::CataloguePriceEdit::kShownLabel), page).setVisible(false);
    existingOrNew<forms::Label>(window, u"sLabel1307"_s, page).setCaption(u"Количество, "_s);
    auto& quantity = existingOrNew<forms::Edit>(window, u"sEdit533"_s, page);
    if (quantity.text().isEmpty()) quantity.setText(u"1"_s);
    existingOrNew<forms::Edit>(window, u"sEdit535"_s, page).setCaption(u"Скидка, %"_s);
    existingOrNew<forms::Image>(window, u"Image108"_s, page);
    existingOrNew<forms::Button>(window, u"sButton87"_s, page).setCaption(u"Расчет"_s);
    existingOrNew<forms::Button>(window, u"sSpeedButton10"_s, page).setCaption(u"Спецификация"_s);
    existingOrNew<forms::Label>(window, u"IdTovNizd"_s, page).setVisible(false);
    detail::label(window, u"IdTovNizdEdit"_s, &page, QString(), false);
}

void GoodsPage::OpenGoodsPage(int kind)
{
    db::Databases* dbs = m_services.databases ? m_services.databases() : nullptr;
    if (!dbs || !dbs->isOpen(db::Base::TovarBase)) return;
    const bool goods = kind == 1;
    m_window.label(u"IdTovNizd"_s).setTag(goods ? 1 : 2);
    db::LoadSubcategories(*dbs, m_categories, goods ? u"3"_s : u"4"_s);
    db::ApplyGridLayout(m_categories, db::CategoryLayout, m_window.ui());
    if (m_categories.rowCount() == 0) {
        m_items.close();
        showPicture(QString());
        m_window.edit(u"sEdit534"_s).setText(QString());
        m_window.edit(u"sEdit535"_s).setText(QString());
        m_window.edit(u"sEdit533"_s).setText(u"1"_s);
    }
    m_page.setCaption(goods ? u"Оборудование, услуги и пр."_s : u"Нестандартные изделия"_s);
}

void GoodsPage::ADOQueryKatAfterScroll()
{
    db::LoadMaterialsOfCategory(m_services.dbs(), m_items, m_categories.currentValue(u"idKat"_s).toString());
    db::ApplyGridLayout(m_items, db::GoodsListLayout, m_window.ui());
    // An empty category leaves no item on the page, as opening an empty query does.
    if (m_items.rowCount() == 0) ADOQueryTovAfterScroll();
}

void GoodsPage::ADOQueryTovAfterScroll()
{
    const QString unit = m_items.currentValue(u"NaimEd"_s).toString();
    m_window.label(u"sLabel1308"_s).setCaption(u"Стоим. 1"_s + unit + u" /руб."_s);
    const bool retail = m_window.has(u"N15"_s) && m_window.menuItem(u"N15"_s).checked();
    db::CataloguePriceEdit(m_window.edit(u"sEdit534"_s), m_window.label(QString::fromUtf16(db::CataloguePriceEdit::kShownLabel)))
        .show(db::CataloguePrice(m_items.currentValue(u"StoimZaEdin"_s).toDouble(), retail ? &m_window.edit(u"sEdit123"_s) : nullptr));
    m_window.label(u"sLabel1307"_s).setCaption(u"Количество, "_s + unit);
    if (m_window.setStatusPanel) m_window.setStatusPanel(0, m_items.currentValue(u"NaimSpis"_s).toString());
    showPicture(m_items.currentValue(u"ImgTov"_s).toString());
}

void GoodsPage::showPicture(const QString& pictureName)
{
    const QString folder = m_window.session().programFolder;
    const QString blank = util::resolvePath(folder, kPictureFolder + kBlankPicture);
    QString picture = pictureName.isEmpty() ? blank : util::resolvePath(folder, kPictureFolder + pictureName);
    if (!isFile(picture)) picture = blank;
    if (!isFile(picture)) throw util::FileError(u"Не удалось загрузить рисунок %1"_s.arg(QDir::toNativeSeparators(picture)));
    m_window.image(u"Image108"_s).setPictureFile(picture);
}

void GoodsPage::showCatalogueEditor(int kind)
{
    m_window.label(u"IdTovNizdEdit"_s).setTag(kind);
    if (m_services.showCatalogueEditor) m_services.showCatalogueEditor();
}

GoodsInfoForm::GoodsInfoForm(app::MainWindow& window, const Services& services)
    : forms::Form(u"TForm17"_s, u"Информация о товаре"_s), m_window(window), m_services(services)
{
    add<forms::Label>(u"sLabel1"_s, nullptr).setCaption(u"Комментарии"_s);
    add<forms::Memo>(u"sMemo1"_s, nullptr).setReadOnly(true);
    add<forms::Label>(u"sLabel2"_s, nullptr).setCaption(u"Подробно о товаре"_s);
    auto& open = add<forms::Button>(u"sSpeedButton1"_s, nullptr);
    open.setCaption(u"Открыть"_s);
    open.setHint(u"Смотреть PDF"_s);
    open.onClick = [this] { sSpeedButton1Click(); };
    auto& quit = add<forms::Button>(u"sSpeedButton2"_s, nullptr);
    quit.setCaption(u"Выйти"_s);
    quit.setHint(u"Выйти"_s);
    quit.onClick = [this] { sSpeedButton2Click(); };
    add<forms::Label>(u"sLabel3"_s, nullptr).setVisible(false);
    add<forms::Label>(u"sLabel4"_s, nullptr).setVisible(false);
    subscribe([this] {
        if (visible() && !m_shown) FormShow();
        m_shown = visible();
    });
}

void GoodsInfoForm::FormShow()
{
    try {
        db::Databases& dbs = m_services.dbs();
        const int id = util::toInt(label(u"sLabel3"_s).caption());
        QSqlQuery q = dbs.exec(db::Base::TovarBase,
                               u"SELECT AllSpisMatJob.DopIdStr, AllSpisMatJob.PDFname FROM AllSpisMatJob"
                               " WHERE AllSpisMatJob.idSpis = ?"_s,
                               {id});
        const bool found = dbs.next(db::Base::TovarBase, q);
        const QString comment = found ? q.value(0).toString() : QString();
        const QString document = found ? q.value(1).toString() : QString();
        q.finish();
        memo(u"sMemo1"_s).setLines(comment.isEmpty() ? QStringList() : comment.split(QRegularExpression(u"\r\n|\n|\r"_s)));
        label(u"sLabel4"_s).setCaption(document);
    } catch (const std::exception&) {
        // The comment and the document name keep what they showed before.
    }
}

QString GoodsDocumentPath(const QString& programFolder, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (QDir::isAbsolutePath(trimmed) || trimmed.startsWith(u'\\') || trimmed.startsWith(u'/')
        || (trimmed.size() >= 2 && trimmed[1] == u':')) {
        return {};
    }
    for (const QString& part : name.split(QRegularExpression(u"[\\\\/]"_s))) {
        if (part.trimmed() == u".."_s) return {};
    }
    const QString folder = QFileInfo(util::resolvePath(programFolder, u"Data\\PDF"_s)).absoluteFilePath();
    const QString path = QFileInfo(util::resolvePath(programFolder, u"Data\\PDF\\"_s + name)).absoluteFilePath();
    // A link inside the folder may still lead out of it.
    const QString real = QFileInfo(path).canonicalFilePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (!real.isEmpty() && !realFolder.isEmpty() && !real.startsWith(realFolder + u'/')) return {};
    return path;
}

void GoodsInfoForm::sSpeedButton1Click()
{
    forms::Ui& ui = m_window.ui();
    const QString name = label(u"sLabel4"_s).caption();
    if (name.trimmed().isEmpty()) return ui.information(u"Для этой позиции нет PDF файла."_s);
    const QString path = GoodsDocumentPath(m_window.session().programFolder, name);
    if (path.isEmpty()) {
        return ui.information(u"Файл «%1» находится вне папки Data\\PDF и не будет открыт."_s.arg(name));
    }
    if (!isDocument(name)) return ui.information(u"Файл «%1» не является документом и не будет открыт."_s.arg(name));
    OpenResult result = QFileInfo::exists(path) ? OpenResult::Failed : OpenResult::NotFound;
    if (result != OpenResult::NotFound && m_services.openDocument) result = m_services.openDocument(path);
    if (result == OpenResult::NotFound) ui.information(u"Для этой позиции PDF файл не найден."_s);
    else if (result == OpenResult::NoApplication) ui.information(u"У Вас нет приложения для открытия PDF."_s);
}

void GoodsInfoForm::sSpeedButton2Click()
{
    setVisible(false);
}

}  // namespace admin
