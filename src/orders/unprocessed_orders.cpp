#include "orders/unprocessed_orders.h"

#include "app/main_window.h"
#include "db/grid_layouts.h"
#include "estimate/grid_routines.h"
#include "estimate/estimate_grid.h"
#include "estimate/table_file.h"
#include "forms/data_grid.h"
#include "forms/status_bar.h"
#include "orders/order_store.h"
#include "util/error.h"
#include "util/paths.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

db::Databases& databasesOf(app::MainWindow& main)
{
    db::Databases* dbs = main.databases();
    if (!dbs) throw util::Error(u"Нет связи с базой ViDuvo."_s);
    return *dbs;
}

}  // namespace

UnprocessedOrdersForm::UnprocessedOrdersForm(app::MainWindow& main)
    : forms::Form(u"TMonEditZakaz"_s, u"Неоформленные заказы"_s), m_main(main)
{
    setGeometry({-1, -1, 686, 457});
    auto& info = add<forms::Panel>(u"sPanel3"_s, nullptr);
    info.setCaption(u"    В таблице показаны заказы которые можно открыть для редактирования.\n"
                    "  Редактировать(добавлять, удалять позиции) можно только неоформленные заказы.\n"
                    "  У оформленных заказов редактировать можно только количество(администратор)."_s);
    info.setFontBold(true);
    // The orders list with its two buttons on its right; the lines of the current order fill the rest.
    auto& band = add<forms::Panel>(u"OrdersBand"_s, nullptr);
    band.setAlign(forms::Align::Top);
    band.setGeometry({-1, -1, -1, 170});
    auto& tools = add<forms::Panel>(u"OrderTools"_s, &band);
    tools.setAlign(forms::Align::Right);
    tools.setGeometry({-1, -1, 100, -1});
    auto& list = add<forms::DataGrid>(u"GridZakEdit"_s, &band);
    list.setReadOnly(true);
    list.setAlign(forms::Align::Client);
    auto& open = add<forms::Button>(u"sSpeedButton1"_s, &tools);
    open.setCaption(u"Открыть"_s);
    open.setHint(u"Открыть заказ для редактирования"_s);
    open.setGeometry({6, 6, 88, -1});
    auto& remove = add<forms::Button>(u"sSpeedButton2"_s, &tools);
    remove.setCaption(u"Удалить"_s);
    remove.setHint(u"Удалить заказ"_s);
    remove.setGeometry({6, 40, 88, -1});
    auto& refresh = add<forms::Button>(u"sButton1"_s, &tools);
    refresh.setVisible(false);
    refresh.setGeometry({6, 74, 88, -1});
    auto& lines = add<forms::DataGrid>(u"GridAllIzdEdit"_s, nullptr);
    lines.setReadOnly(true);
    lines.setAlign(forms::Align::Client);
    auto& gauge = add<forms::Gauge>(u"sGauge1"_s, nullptr);
    gauge.setAlign(forms::Align::Bottom);
    gauge.setVisible(false);

    list.onScroll = [this] { QallZakEditAfterScroll(); };
    open.onClick = [this] { sSpeedButton1Click(); };
    remove.onClick = [this] { sSpeedButton2Click(); };
    refresh.onClick = [this] { sButton1Click(); };
}

forms::DataGrid& UnprocessedOrdersForm::orders() const { return get<forms::DataGrid>(u"GridZakEdit"_s); }
forms::DataGrid& UnprocessedOrdersForm::lines() const { return get<forms::DataGrid>(u"GridAllIzdEdit"_s); }

void UnprocessedOrdersForm::N69Click()
{
    FormShow();
    // The modal loop shows the window, modal from its first appearance.
    if (m_main.showModal) m_main.showModal(*this);
    else setVisible(true);
    setVisible(false);
}

void UnprocessedOrdersForm::FormShow() { button(u"sButton1"_s).click(); }

void UnprocessedOrdersForm::sButton1Click()
{
    db::Databases& dbs = databasesOf(m_main);
    OpenUnprocessedOrders(dbs, orders());
    db::ApplyGridLayout(orders(), OrdersListLayout, m_main.ui());
    if (orders().rowCount() == 0) {
        lines().close();
        db::FitDataGridColumns(lines(), m_main.ui());
    }
}

void UnprocessedOrdersForm::QallZakEditAfterScroll()
{
    if (orders().rowCount() == 0) return;
    OpenOrderLines(databasesOf(m_main), lines(), orders().currentValue(u"id"_s).toInt());
    db::ApplyGridLayout(lines(), OrderLinesLayout, m_main.ui());
}

void UnprocessedOrdersForm::sSpeedButton1Click()
{
    forms::Ui& ui = m_main.ui();
    if (orders().rowCount() == 0) {
        ui.information(u"Нет данных в таблице"_s);
        return;
    }
    forms::StringGrid& glavtab = m_main.glavtab();
    if (glavtab.rowCount() > 2
        && ui.question(u"В таблице есть данные! Очистить?"_s, forms::Yes | forms::No | forms::Cancel) != forms::Yes) {
        return;
    }
    const QString name = OrderFileOf(databasesOf(m_main), orders().currentValue(u"id"_s).toInt());
    // The file is read whole before the estimate is touched: a file that does not load leaves it as it was.
    estimate::TableFile file;
    try {
        if (name.isEmpty()) throw util::FileError(QString());
        const QString path = util::resolvePath(m_main.session().programFolder, kOrderFolder + name);
        if (!QFileInfo(path).isFile()) throw util::FileError(QString());
        file = estimate::ReadTableFile(path, glavtab.colCount());
    } catch (const util::Error&) {
        ui.information(u"Ошибка открытия заказа!"_s);
        return;
    }
    glavtab.setRowCount(1);
    glavtab.setRowCount(2);
    glavtab.setDefaultRowHeight(estimate::kDefaultRowHeight);
    estimate::LoadTableFile(glavtab, file);
    m_main.orderFileName = name;
    m_main.tableFileName.clear();
    for (int c = 1; c <= 50 && c < glavtab.colCount(); ++c) estimate::FitColumnWidth(glavtab, c, ui);
}

void UnprocessedOrdersForm::sSpeedButton2Click()
{
    forms::Ui& ui = m_main.ui();
    if (orders().rowCount() == 0) {
        ui.information(u"Нет данных в таблице"_s);
        return;
    }
    // Every deletion is asked for, a sent order's too: it cannot be undone.
    if (ui.question(u"Вы действительно хотите удалить весь заказ?"_s, forms::Yes | forms::No | forms::Cancel) != forms::Yes) {
        return;
    }
    auto& gauge = get<forms::Gauge>(u"sGauge1"_s);
    struct Hide {
        forms::Gauge& gauge;
        ~Hide() { gauge.setVisible(false); }
    } hide{gauge};
    try {
        DeleteOrderCascade(databasesOf(m_main), orders().currentValue(u"id"_s).toInt(), [&gauge](int max, int position) {
            gauge.setMaxValue(max);
            gauge.setProgress(position);
            gauge.setVisible(true);
        });
    } catch (const util::Error&) {
        // The list may be out of date (another workstation deleted the order): it is read again
        // under the message.
        try {
            button(u"sButton1"_s).click();
        } catch (const util::Error&) {
            // The first failure is the one to report.
        }
        throw;
    }
    button(u"sButton1"_s).click();
}

void N68Click(app::MainWindow& main)
{
    const QString folder = main.session().programFolder;
    for (const QString& name : {u"ViDuvo.exe"_s, u"ViDuvo"_s}) {
        const QString path = util::resolvePath(folder, name);
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable()) {
            if (main.startProgram) main.startProgram(path);
            return;
        }
    }
    main.ui().information(u"Программа учета заказов ViDuvo не установлена."_s);
}

}  // namespace orders
