#!/usr/bin/env bash
# Opens every window of the real program as a user does, by mouse clicks on its menu item or button,
# again and again, under Xvfb and a freshly started openbox: each window must become viewable and take
# the keyboard, come back at once when it is modal and minimised (the calculator, with a minimise box of its
# own, goes down with the main window instead, and comes back over it when either is brought back), and go
# away when closed, by Escape and by its own button or box. The pages of the main window that the settings
# menu opens must open without a window of their own and leave the main window usable. The screen
# is the least the program is for, 1024x768: every window lies on it with its frame, and so does each of
# its buttons, whole and in view.
# A tool window that leaves the main window usable, minimised, must come back from its menu item, and
# keep the keyboard as the menu closes but not against the user: a click on the main window or on another
# program's window half a second after takes it; the calculator must open at the main window's corner and
# press the keys clicked where they lie and typed; "Выход" and the main window's close
# box must end the program also with the price window open or minimised. The price window is kept on
# top, but what comes forward while it is shown (the question at the end, F2's message, the converter and
# its message, the converter and the legend open or minimised under it and picked again, and Ductsec
# started from the menu) must come above it, with the keyboard, and take a click on its button. Ductsec
# started so is kept on top only while the price window is: once that is closed, the converter, the
# message of "Стандартные диаметры" and the question at the end come above Ductsec with the keyboard.
# Each step that types or clicks is done again while it did not take (until_took, screen.sh).
# Fails when any session failed, also one that had no screen; skips (exit 77) only where Xvfb could not
# start for any session.
# Usage: windows_mapped.sh PROGRAM [OPENINGS]   (PROGRAM: bin/Stavlo with its Data folder beside it)
# With SHOTS=FOLDER set, the screen at each window's first opening is saved there (PNG with ImageMagick,
# else XWD).
set -u
program=$1
openings=${2:-10}
# The test waits for what it looks for until its time is up (screen.sh). Only where it looks whether
# something does not happen (a click on the main window's menu bar opens no menu while a window holds
# the user) is its wait bounded: by these seconds, the first for a menu that has not opened before (its
# first opening builds it), and four times as long as a menu that had opened before took at the most
# to open again in the session (milliseconds).
probe_seconds=10
first_probe_seconds=60
slowest_menu_ms=0

# shellcheck source=screen.sh
. "$(dirname "$0")/screen.sh"
require_screen "$program" xdotool xwininfo xev

work=$(mktemp -d "${TMPDIR:-/tmp}/stavlo-windows.XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
retry_log=$work/retries
[[ -n "${SHOTS:-}" ]] && mkdir -p "$SHOTS"

# --- What the test knows of the program -----------------------------------------------------------

# The shipped first user and the sample estimate (README.md).
user_password=stavlo
sample_estimate=PrimerSmety.inf
main_title='^Stavlo__'

# The titles of the menu bar: the middle of each, in pixels from the left of the main window.
declare -A title_x=([Файл]=27 [Сервис]=80 [Настройки]=150 [Empty]=218 [Таблица]=278 [Справка]=346)
# The items of each menu as the shipped first user sees them, in order. An item that a change of
# the shipped rights may hide is marked with "?".
declare -A menu_items=(
  [Файл]='Новая таблица|Сохранить таблицу в файл|Сохранить и переименовать таблицу(файл)|Открыть таблицу из файла|Добавить в таблицу  из файла|Проверить обновления|Выход'
  [Сервис]='Создать прайс|Эквивалентное сечение|Калькулятор|?Монитор заказов(F3)|Конвертер|Загрузить "Аварийное сохранение"'
  [Настройки]='Изделия|Товары\услуги|Нестандартные изделия|Доступ|Клиенты|Отключить ограничения|Расчет по ценам "Розница"'
  [Настройки/Изделия]='Настройка стоимости изделий|Настройка себестоимости изделий|Коэффициенты отходов и др.|Настройки стандартов'
  ['Настройки/Товары\услуги']='Добавить, редактировать товары\услуги'
  [Настройки/Нестандартные изделия]='Добавить/редактировать изделия'
  [Настройки/Доступ]='Пользователи|Изделия'
  [Таблица]='Посмотреть сумму|Пересчитать|Редактировать таблицу|Отчеты|Применить Скидку/Наценку|Экспорт для 1C|База'
  [Таблица/Отчеты]='Заказ на производство|Компред Организация|Счет Организация|Компред ИП|Счет ИП|Учет материалов|Учет материалов(НЕИСП)|Учет материалов (Подробно)|Бланк(НЕИСП)|Отправить в Excel|Быстрая печать|Сохранить таблицу в файл'
  [Таблица/База]='Отправить в базу|Запустить базу|Редактировать заказы'
  [Справка]='О программе|Стандартные диаметры|Последние обновления|Условные обозначения'
)

# Each window: its title, how a user opens it and how he closes it (see open_window, close_window).
# Places are in pixels from the top left corner of the main window's or the window's own inside.
declare -A window_title=(
  [file]='Открыть' [send]='Отправить таблицу в базу' [orders]='Неоформленные заказы'
  [organisation]='Выберите организацию для отчета' [columns]='Выберите столбцы для печати'
  [discount]='Применить Скидку/Наценку' [sums]='Stavlo' [about]='О программе' [calculator]='Calculator'
  [prices]='Создание прайсов' [converter]='Конвертер' [legend]='Расшифровка условных обозначений'
  [diameters]='Stavlo' [zinc]='Выбор толщины оцинковки' [goods]='Добавить товары' [nonstandard]='Добавить товары'
  [goods_info]='Информация о товаре' [quick_print]='Быстрая печать'
)
# The part of the main window where the settings pages draw their headings (x y width height): each
# page draws it in its own way, and no page draws the clock or a text cursor there.
page_area='210 46 700 36'
# The main window's pages opened from the settings menu.
declare -A page_menu=(
  [prices_page]='Настройки|Изделия|Настройка стоимости изделий'
  [costs_page]='Настройки|Изделия|Настройка себестоимости изделий'
  [waste_page]='Настройки|Изделия|Коэффициенты отходов и др.'
  [standards_page]='Настройки|Изделия|Настройки стандартов'
  [users_page]='Настройки|Доступ|Пользователи'
  [access_page]='Настройки|Доступ|Изделия'
  [clients_page]='Настройки|Клиенты'
)

open_window() {
  case $1 in
    file) menu 'Файл' 'Открыть таблицу из файла' ;;
    send) menu 'Таблица' 'База' 'Отправить в базу' ;;
    orders) menu 'Таблица' 'База' 'Редактировать заказы' ;;
    organisation) menu 'Таблица' 'Отчеты' 'Компред Организация' ;;
    columns) menu 'Таблица' 'Отчеты' 'Отправить в Excel' ;;
    discount) menu 'Таблица' 'Применить Скидку/Наценку' ;;
    quick_print)
      # It asks first whether to make the graphic appendix: "Нет" (Escape) shows the preview alone.
      menu 'Таблица' 'Отчеты' 'Быстрая печать' && expect_window 'Stavlo' && closes "$window_id" xdotool key Escape ;;
    sums) menu 'Таблица' 'Посмотреть сумму' ;;
    about) menu 'Справка' 'О программе' ;;
    diameters) menu 'Справка' 'Стандартные диаметры' ;;
    legend) menu 'Справка' 'Условные обозначения' ;;
    calculator) menu 'Сервис' 'Калькулятор' ;;
    prices) menu 'Сервис' 'Создать прайс' ;;
    converter) menu 'Сервис' 'Конвертер' ;;
    goods) menu 'Настройки' 'Товары\услуги' 'Добавить, редактировать товары\услуги' ;;
    nonstandard) menu 'Настройки' 'Нестандартные изделия' 'Добавить/редактировать изделия' ;;
    # The check box under a galvanised product's page.
    zinc) opens "${window_title[zinc]}" when_focused "$main_id" click_main 207 298 ;;
    # "Спецификация" of the goods page.
    goods_info) opens "${window_title[goods_info]}" when_focused "$main_id" click_main 749 139 ;;
  esac
}

# Closes the window $2 ($1 its kind) as a user does: at the opening $3, when it is odd, by Escape,
# which leaves every dialog as its cancel button does; otherwise by its own button or its close box.
close_window() {
  if (($3 % 2)) && [[ $1 != organisation ]]; then
    closes "$2" xdotool key Escape
    return
  fi
  case $1 in
    file | sums | diameters | quick_print) closes "$2" xdotool key Escape ;;
    send) closes "$2" click_in "$2" 348 203 ;;         # "Отмена"
    columns) closes "$2" click_in "$2" 51 489 ;;        # "Отменить"
    discount) closes "$2" click_in "$2" 57 288 ;;       # "Отмена"
    prices) closes "$2" click_in "$2" 638 269 ;;        # "Выход"
    zinc) closes "$2" click_in "$2" 314 295 ;;          # "Отмена"
    organisation)
      # Its only way out is "ОК", and a report without a client is refused with a message.
      opens 'Stavlo' when_focused "$2" click_in "$2" 48 334 || return 1
      closes "$window_id" xdotool key Escape ;;
    *) closes "$2" click_close_box "$2" ;;
  esac
}

# What a window needs before it can open: an estimate, a product page or the goods page with an item
# chosen.
prepare() {
  case $1 in
    send | organisation | columns | sums | quick_print) load_estimate ;;
    zinc) until_shown '"Ниппель" clicked in the product tree did not show its page' 'page [^ ]* Ниппель' click_main 51 208 ;;
    goods_info)
      # The category and the item of the sample, each the first of its list.
      until_shown 'the goods page did not show from the product tree' 'page [^ ]* Оборудование, услуги и пр\.' goods_node &&
        until_shown 'the category of the sample clicked was not chosen' 'grid DBGridKat 0' click_main 244 77 &&
        until_shown 'the item of the sample clicked was not chosen' 'grid DBGridTov 0' click_main 445 77 ;;
  esac
}

# "Товары\услуги", the last node of the product tree, clicked once the tree is scrolled to its end by the
# arrow of its scroll bar (clicked at its end, the arrow does nothing).
goods_node() {
  local i
  for ((i = 0; i < 20; i++)); do click_main 192 300; done
  click_main 70 222
}

# A category and an item of the goods catalogue, for the goods information window.
sample_goods="
INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES (1, 'Вентиляторы', 3);
INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, KodMat, ArtikMat, idK, idEdIz, DopIdStr)
    VALUES (1, 'Вентилятор канальный', 1000, 800, 5, 0.01, 9001, 'V-1', 1, 1, 'Образец');"

# The sessions, each on a screen of its own, and the windows each opens.
sessions=(
  'file send orders organisation'
  'columns discount sums quick_print about'
  'calculator prices converter legend diameters'
  'zinc goods_info goods nonstandard'
  'prices_page costs_page waste_page standards_page users_page access_page clients_page'
)

# --- Looking at the screen and clicking ------------------------------------------------------------

# x y width height map-state of a window's inside, or nothing when it is gone.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} /Map State/ {s = $NF} END {if (s) print x, y, w, h, s}'
}

# The program's managed windows with this title (ids), shown or not; those of the process windows_pid
# where it is set.
windows_titled() {
  local pattern
  pattern=$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1")
  xdotool search --all --pid "${windows_pid:-$app_pid}" --name "^${pattern}\$" 2>/dev/null
}

# The program's menus on the screen: shown windows that the window manager does not manage, but for a
# tooltip (a key meant for a menu would reach the window under it).
menus_shown() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name '' 2>/dev/null); do
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state' && continue
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_TOOLTIP' || echo "$id"
  done
}

click_at() { xdotool mousemove "$1" "$2" click 1; }
# Clicks at X Y of the main window's inside, where the screen shows it. A menu left open by a click that
# went astray is closed first: the click would land in it.
click_main() {
  local mx my
  close_menus
  read -r mx my _ < <(geometry "$main_id")
  click_at $((mx + $1)) $((my + $2))
}
click_in() {
  local wx wy
  read -r wx wy _ < <(geometry "$1")
  click_at $((wx + $2)) $((wy + $3))
}
# The close box sits at the right end of the title bar that openbox puts over the window.
click_close_box() {
  local wx wy ww
  read -r wx wy ww _ < <(geometry "$1")
  click_at $((wx + ww - 10)) $((wy - 10))
}

# Waits until a menu that was not among $1 is shown, until the time $2 (of SECONDS) or the test's time
# is up; prints its id.
new_menu() {
  local deadline=${2:-$give_up_at}
  while ((SECONDS < deadline)); do
    menu_new "$1" && return 0
    sleep 0.05
  done
  return 1
}

# The first menu on the screen that was not among $1; fails when there is none.
menu_new() {  # SHOWN
  local id
  for id in $(menus_shown); do
    [[ " $1 " == *" $id "* ]] || { echo "$id"; return 0; }
  done
  return 1
}

# Clicks at X Y while the menu ID is on the screen: once it is gone, a click there would reach the window
# under it.
click_in_menu() {  # ID X Y
  [[ $(geometry "$1") == *IsViewable ]] && click_at "$2" "$3"
}

# Clicks a menu bar title and the items down the path, each at the middle of its row; each click again
# while it did not take: the menu or the submenu it opens not shown, or the menu of the last item not
# closed.
declare -A menus_opened=()
menu() {
  local path=$1 shown id item index count rows i px py pw ph menu_id
  local -a items
  shown=$(menus_shown | tr '\n' ' ')
  local reopened=${menus_opened[$1]:-} asked=${EPOCHREALTIME/./} took
  # The first opening of a menu builds it: a click on its title again before it shows would close it.
  # shellcheck disable=SC2016
  if ! first_patience=$((reopened ? 10 : 30)) until_took 'id=$(menu_new "$shown")' click_main "${title_x[$1]}" 8; then
    problem="the menu \"$path\" did not open"
    return 1
  fi
  menus_opened[$1]=1
  shift
  for item; do
    if [[ -n $reopened ]]; then
      took=$(((${EPOCHREALTIME/./} - asked) / 1000))
      ((took > slowest_menu_ms)) && slowest_menu_ms=$took
      reopened=
    fi
    shown="$shown $id"
    IFS='|' read -r -a items <<<"${menu_items[$path]}"
    read -r px py pw ph _ < <(geometry "$id")
    # Rows are of one height: the menu's height tells whether the optional items are there.
    count=${#items[@]}
    local required=0
    for i in "${items[@]}"; do [[ $i == \?* ]] || required=$((required + 1)); done
    local with_optional=1
    if ((ph % count != 0)) && ((ph % required == 0)); then with_optional=0; count=$required; fi
    rows=$((ph / count))
    index=-1
    local n=0
    for i in "${items[@]}"; do
      if [[ $i == \?* ]]; then
        ((with_optional)) || continue
        i=${i#\?}
      fi
      [[ $i == "$item" ]] && { index=$n; break; }
      n=$((n + 1))
    done
    if ((index < 0 || ph % count != 0)); then
      problem="the menu \"$path\" ($ph pixels high) does not have the items the test knows: update menu_items"
      return 1
    fi
    menu_id=$id
    path="$path/$item"
    shift
    if (($# > 0)); then
      # shellcheck disable=SC2016
      if ! until_took 'id=$(menu_new "$shown")' click_in_menu "$menu_id" $((px + 30)) $((py + index * rows + rows / 2)); then
        problem="the menu \"$path\" did not open"
        return 1
      fi
    elif ! until_took "[[ \$(geometry $menu_id) != *IsViewable ]]" click_in_menu "$menu_id" $((px + 30)) $((py + index * rows + rows / 2)); then
      problem="the menu item \"$path\" clicked, its menu stayed open"
      return 1
    fi
  done
}

# Whether a window titled $1 is viewable and has the keyboard; sets window_id.
has_keyboard() {  # TITLE
  local id state
  window_id=
  for id in $(windows_titled "$1"); do
    read -r _ _ _ _ state < <(geometry "$id")
    [[ $state == IsViewable && $(focused) == "$id" ]] && { window_id=$id; return 0; }
  done
  return 1
}

# Whether the window is no longer viewable.
gone() { [[ $(geometry "$1") != *IsViewable ]]; }

# Whether a window titled $1 is viewable, with the keyboard or not.
appeared() {  # TITLE
  local id
  for id in $(windows_titled "$1"); do
    [[ $(geometry "$id") == *IsViewable ]] && return 0
  done
  return 1
}

# The program's report (see src/main/screen_report.h) has the line LINE (a regular expression for the
# whole line): the main window shows what it tells.
reports() {  # LINE
  grep -qx -- "$1" "$report_file" 2>/dev/null
}

# Does ACTION while the main window has the keyboard, again while it did not take (until_took): until
# the program reports LINE. Otherwise tells in $problem that it did not (WHAT) and why.
until_shown() {  # WHAT LINE ACTION...
  until_took "reports $(printf %q "$2")" when_focused "$main_id" "${@:3}" || { problem="$1: $problem"; return 1; }
}

# Does ACTION, again while it did not take (until_took): until a window titled TITLE is viewable; then
# waits for it to have the keyboard and sets window_id. Done again once the window is on the screen,
# a click would raise the window under it over it. Otherwise tells in $problem how it stands when the
# test's time is up. Not for a menu item: once its menu closed the program has the click, and picked
# again it could open a second window after the first.
opens() {  # TITLE ACTION...
  until_took "appeared $(printf %q "$1")" "${@:2}"
  expect_window "$1"
}

# Gives the window ID the keyboard as a click on it does, again while it did not take, and waits until
# it has the keyboard as the window titled TITLE; sets window_id.
activate() {  # ID TITLE
  until_took "[[ \$(focused) == $1 ]]" xdotool windowactivate "$1"
  expect_window "$2"
}

# Does ACTION while the window ID has the keyboard, again while it did not take, until the window is no
# longer viewable. Otherwise says so in $problem when the test's time is up.
closes() {  # ID ACTION...
  until_took "gone $1" when_focused "$@" || { problem="the window did not go"; return 1; }
}

# Waits until a window titled $1 is viewable and has the keyboard; sets window_id. Otherwise tells in
# $problem how it stands when the test's time is up.
expect_window() {
  local id state
  while ((SECONDS < give_up_at)); do
    kill -0 "$app_pid" 2>/dev/null || { problem="the program ended"; return 1; }
    has_keyboard "$1" && return 0
    sleep 0.1
  done
  problem="no window \"$1\" appeared before the test's time was up"
  for id in $(windows_titled "$1"); do
    read -r _ _ _ _ state < <(geometry "$id")
    if [[ $state == IsViewable ]]; then
      problem="the window \"$1\" is shown but the keyboard is in \"$(xdotool getwindowname "$(focused)" 2>/dev/null)\""
      break
    fi
    problem="the window \"$1\" stayed $state: the program waits for a window that is not on the screen"
  done
  return 1
}

# The window was not withdrawn (the synthetic UnmapNotify of a program hiding its window) since line
# $2 of the screen's events: a window hidden and at once shown again while a window manager is still
# mapping it can stay unmapped, so each opening shows its window once.
shown_once() {
  local hex
  hex=$(printf '0x%x' "$1")
  if tail -n +"$(($2 + 1))" "$xev_log" | grep -A1 '^UnmapNotify event.*synthetic YES' | grep -q "window $hex,"; then
    problem="the window was taken off the screen and shown again while it opened: a window manager can lose it so"
    return 1
  fi
}

# The window tells the window manager that it is modal: the rest of the program takes no clicks while
# it is open.
modal() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_MODAL'; }

# Whether the window $1 (titled $2) holds the user: it tells the window manager that it is modal, or the
# main window takes no clicks while it is open (the program disabled it to show the window). The main
# window is asked by a click on a title of its menu bar that the window leaves free; a menu that opens is
# closed again and the window given the keyboard back. Returns 2, with $problem, when it cannot tell.
holds_the_user() {  # ID TITLE
  modal "$1" && return 0
  local wx wy ww wh mx my title x= patience=$((first_probe_seconds + 4 * slowest_menu_ms / 1000)) shown
  read -r wx wy ww wh _ < <(geometry "$1")
  read -r mx my _ < <(geometry "$main_id")
  # The window's frame and title bar (some 30 pixels over its inside) count as the window.
  for title in "${!title_x[@]}"; do
    [[ -n ${menu_items[$title]:-} ]] || continue
    local px=$((mx + title_x[$title])) py=$((my + 8))
    ((px >= wx - 10 && px < wx + ww + 10 && py >= wy - 30 && py < wy + wh + 10)) && continue
    # A menu that opened before opens at once; the first opening of one builds it.
    if [[ -z $x || -n ${menus_opened[$title]:-} ]]; then
      x=${title_x[$title]}
      [[ -n ${menus_opened[$title]:-} ]] && { patience=$((probe_seconds + 4 * slowest_menu_ms / 1000)); break; }
    fi
  done
  if [[ -z $x ]]; then
    problem="the window covers the main window's menu bar: the test cannot tell whether the main window takes clicks"
    return 2
  fi
  shown=$(menus_shown | tr '\n' ' ')
  click_main "$x" 8
  new_menu "$shown" $((SECONDS + patience)) >/dev/null || return 0
  # shellcheck disable=SC2016
  until_took '[[ -z $(menus_shown) ]]' close_menus
  activate "$1" "$2" && return 1
  problem="after a menu of the main window was opened and closed, $problem"
  return 2
}

# Escape, while a menu is on the screen, until none is: it closes the menu, a submenu first.
close_menus() {
  local end=$((SECONDS + 10))
  while [[ -n $(menus_shown) ]] && ((SECONDS < end)); do
    xdotool key Escape
    sleep 0.5
  done
}

# Minimises the window $1 as its box does, and waits until the window manager has taken it off the
# screen.
minimise() {  # ID
  local states=$session_dir/states.$1 deadline=$give_up_at spy
  # Every state the window manager gives the window, from its present one on.
  : >"$states"
  xprop -spy -id "$1" WM_STATE >"$states" 2>/dev/null &
  spy=$!
  while ! grep -q 'window state' "$states" && ((SECONDS < deadline)); do sleep 0.05; done
  # A busy window manager can let a request for a window it is still taking on go unanswered.
  if ! until_took "grep -q 'window state: Iconic' $(printf %q "$states")" xdotool windowminimize "$1"; then
    kill "$spy"
    problem="the window manager did not minimise the window"
    return 1
  fi
  kill "$spy"
  wait "$spy" 2>/dev/null
  return 0
}

# Minimises the window $1 (titled $2) as its box does, and waits until the window manager has taken it
# off the screen and the program has brought it back with the keyboard, standing where it stood.
minimise_and_expect_back() {  # ID TITLE
  local place
  place=$(geometry "$1")
  minimise "$1" || return 1
  expect_window "$2" || { problem="minimised, $problem"; return 1; }
  back_in_place "$1" "$place"
}

# The modal windows with a minimise box of their own: minimised, they take the main window down with them.
declare -A minimised_with_main=([calculator]=1)

# Minimises the window $1 (titled $2) as its box does, twice: the main window goes down with it, and both
# stay so until one of them is brought back (the window itself, then the main window), which brings both
# back, the window over the main window with the keyboard.
minimise_with_main() {  # ID TITLE
  local window_place main_place restored
  window_place=$(geometry "$1")
  main_place=$(geometry "$main_id")
  for restored in "$1" "$main_id"; do
    minimise "$1" || return 1
    while ! xprop -id "$main_id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; do
      ((SECONDS < give_up_at)) || { problem="minimised, it left the main window on the screen"; return 1; }
      sleep 0.1
    done
    # Nothing brings them back by themselves.
    sleep 1
    if ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; then
      problem="minimised with the main window, it came back by itself"
      return 1
    fi
    until_took "[[ \$(focused) == $1 ]]" xdotool windowactivate "$restored"
    expect_window "$2" || { problem="minimised, and $(xdotool getwindowname "$restored") brought back: $problem"; return 1; }
    # openbox gives the keyboard as it begins to grow the windows back out of their icons; a click aimed
    # before they stand where they stood would land on the desktop.
    back_in_place "$1" "$window_place" && back_in_place "$main_id" "$main_place" || return 1
  done
}

# Waits until the window stands at the place PLACE (as geometry gives it). openbox gives a window
# brought back from minimised the keyboard as it begins to grow it out of its icon, and a busy machine
# makes that take long: a click aimed at the window meanwhile lands on what lies where it will stand, the
# main window, which then rightly takes the keyboard.
back_in_place() {  # ID PLACE
  local end=$((SECONDS + step_seconds))
  while [[ $(geometry "$1") != "$2" ]]; do
    ((SECONDS < end && SECONDS < give_up_at)) || { problem="brought back, it stands at $(geometry "$1"), not at $2"; return 1; }
    sleep 0.05
  done
}

# Waits until the window is no longer viewable and the main window has the keyboard again.
expect_closed() {
  local state=''
  while ((SECONDS < give_up_at)); do
    read -r _ _ _ _ state < <(geometry "$1")
    [[ $state != IsViewable && $(focused) == "$main_id" ]] && return 0
    sleep 0.1
  done
  if [[ $state == IsViewable ]]; then problem="the window did not go when closed"
  else problem="the main window did not get the keyboard back"; fi
  return 1
}

# No window of the program but the main one is on the screen.
only_main_window() {
  local id state
  for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name '' 2>/dev/null); do
    [[ $id == "$main_id" ]] && continue
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state' || continue
    problem="the window \"$(xdotool getwindowname "$id")\" is on the screen"
    return 1
  done
}

# What the screen shows in the rectangle X Y WIDTH HEIGHT (screen pixels), as a short checksum: the same
# drawing gives the same checksum. Read from the frame buffer that Xvfb keeps in a file (an XWD file).
screen_drawing() {  # X Y WIDTH HEIGHT
  local header stride colours
  read -r header _ _ _ _ _ _ _ _ _ _ _ stride _ _ _ _ _ _ colours _ < <(
    od -An -v -tu4 --endian=big -N 100 "$screen_file" | tr -s ' \n' '  ')
  dd if="$screen_file" iflag=skip_bytes,count_bytes skip=$((header + colours * 12 + $2 * stride)) \
     count=$(($4 * stride)) bs=1M status=none |
    od -An -v -tx4 -w"$stride" |
    awk -v x="$1" -v w="$3" '{for (i = x + 1; i <= x + w; i++) printf "%s", $i; print ""}' | md5sum | cut -c1-16
}

# The drawing of the page area of the main window where each settings page shows its own headings,
# with the mouse out of the way.
page_drawing() {
  local mx my
  read -r mx my _ < <(geometry "$main_id")
  xdotool mousemove $((mx + 5)) $((my - 40))
  sleep 0.2
  # shellcheck disable=SC2086  # the rectangle is four numbers
  set -- $page_area
  screen_drawing $((mx + $1)) $((my + $2)) "$3" "$4"
}

# The page KIND chose is on the screen: at its first opening a drawing of the page area that neither
# the page shown before (BEFORE) nor another page had, and at every opening after it the same. A busy
# program draws a page late, and in a few passes: the area is looked at until it shows a drawing other
# than BEFORE twice in a row, or the one of the first opening.
declare -A page_seen=()
page_shown() {  # KIND BEFORE
  local now last= other
  now=$(page_drawing)
  if [[ -z "${page_seen[$1]:-}" ]]; then
    until [[ $now != "$2" && $now == "$last" ]] || ((SECONDS >= give_up_at)); do
      last=$now
      now=$(page_drawing)
    done
    if [[ $now == "$2" ]]; then
      problem="the page area stayed as it was: the menu item did not show its page"
      return 1
    fi
    for other in "${!page_seen[@]}"; do
      [[ ${page_seen[$other]} == "$now" ]] || continue
      problem="the page area shows what $other showed: the menu item did not show its own page"
      return 1
    done
    page_seen[$1]=$now
  else
    while [[ $now != "${page_seen[$1]}" ]] && ((SECONDS < give_up_at)); do now=$(page_drawing); done
    if [[ $now != "${page_seen[$1]}" ]]; then
      problem="the page area is not drawn as at the page's first opening"
      return 1
    fi
  fi
}

shoot() {
  [[ -n "${SHOTS:-}" ]] || return 0
  if command -v import >/dev/null; then
    import -window root "$SHOTS/$1.png" 2>/dev/null
  else
    cp "$screen_file" "$SHOTS/$1.xwd"
  fi
  return 0
}

# The sample estimate's path typed into the file dialog ID over what an earlier try left, and Return.
type_estimate_path() {  # ID
  when_focused "$1" xdotool key ctrl+a BackSpace
  when_focused "$1" xdotool type --delay 10 "$session_dir/bin/Data/$sample_estimate"
  when_focused "$1" xdotool key Return
}

# The main window's title names the sample estimate.
estimate_open() { xdotool getwindowname "$main_id" | grep -q "^$sample_estimate"; }

# The sample estimate opened from "Открыть таблицу из файла". The dialog can appear before its name field
# has the keyboard, and the list of names it offers while a name is typed can take Return for itself:
# a user whose dialog stays types the name again and presses Return again.
load_estimate() {
  [[ -n "${estimate_loaded:-}" ]] && return 0
  menu 'Файл' 'Открыть таблицу из файла' && expect_window 'Открыть' || return 1
  if ! until_took estimate_open type_estimate_path "$window_id"; then
    problem="the sample estimate did not open; the keyboard is in \"$(xdotool getwindowname "$(focused)" 2>/dev/null)\""
    shoot estimate-failed
    return 1
  fi
  estimate_loaded=1
}

# --- Tool windows brought back, the calculator's keys, the end of the program -------------------------

# Cases that are not one window opened again and again: each kind runs its function once, which
# returns 1 with $problem set when it fails. The cases that end the program each have a session.
declare -A tool_case=(
  [tools_back]=tools_come_back
  [calculator_keys]=calculator_counts
  [exit_with_prices]=exit_with_prices
  [exit_with_prices_minimised]=exit_with_prices_minimised
  [close_box_with_prices]=close_box_with_prices
  [over_prices]=over_prices
  [tools_over_prices]=tools_over_prices
  [ductsec_over_prices]=ductsec_over_prices
  [ductsec_after_prices]=ductsec_after_prices
  [keyboard_after_menu]=keyboard_after_menu
)
sessions+=(
  'tools_back calculator_keys exit_with_prices'
  'exit_with_prices_minimised'
  'close_box_with_prices'
  'over_prices'
  'tools_over_prices ductsec_over_prices'
  'ductsec_after_prices'
  'keyboard_after_menu'
)

# The windows that leave the main window usable, minimised by their box, stay so until the user picks
# their menu item again, which brings each back: mapped, not minimised, and with the keyboard.
tools_come_back() {
  local kind id place
  for kind in prices converter legend; do
    if ! open_window "$kind" || ! expect_window "${window_title[$kind]}"; then
      problem="$kind: $problem"
      return 1
    fi
    id=$window_id
    place=$(geometry "$id")
    minimise "$id" || { problem="$kind: $problem"; return 1; }
    # Nothing brings it back by itself.
    sleep 1
    if ! xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; then
      problem="$kind: the window did not stay minimised"
      return 1
    fi
    if ! open_window "$kind" || ! expect_window "${window_title[$kind]}"; then
      problem="$kind, minimised and its menu item picked again: $problem"
      return 1
    fi
    if [[ $window_id != "$id" ]] || ! xprop -id "$id" WM_STATE | grep -q 'window state: Normal'; then
      problem="$kind, minimised and its menu item picked again: it did not come back restored"
      return 1
    fi
    back_in_place "$id" "$place" || { problem="$kind, minimised and its menu item picked again: $problem"; return 1; }
    shoot "$kind-back"
    if ! close_window "$kind" "$id" 0 || ! expect_closed "$id"; then
      problem="$kind: $problem"
      return 1
    fi
  done
}

# The legend, minimised, brought back by its menu item: it comes with the keyboard, which the closing of
# the menu must not take from it, and stands where it stood; sets legend_id.
legend_back() {
  if ! open_window legend || ! expect_window "${window_title[legend]}"; then
    problem="the legend: $problem"
    return 1
  fi
  legend_id=$window_id
  local place
  place=$(geometry "$legend_id")
  minimise "$legend_id" || { problem="the legend: $problem"; return 1; }
  if ! open_window legend || ! expect_window "${window_title[legend]}" || ! back_in_place "$legend_id" "$place"; then
    problem="the legend, minimised and its menu item picked again: $problem"
    return 1
  fi
}

# Whether the window ID has the keyboard within probe_seconds, and still has it three seconds later:
# what the user did is not undone.
keeps_keyboard() {  # ID
  local deadline=$((SECONDS + probe_seconds)) until
  while [[ $(focused) != "$1" ]]; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
  until=$((${EPOCHREALTIME/./} / 1000 + 3000))
  while ((${EPOCHREALTIME/./} / 1000 < until)); do
    [[ $(focused) == "$1" ]] || return 1
    sleep 0.05
  done
}

# A tool window brought back by its menu item keeps the keyboard as the menu closes, but never against
# the user: half a second after it came back, a click on the main window's grid gives the main window the
# keyboard, where F2 saves the estimate and says so; and a click on another program's window gives that
# window the keyboard, for good.
keyboard_after_menu() {
  local other_pid other=
  load_estimate || return 1
  legend_back || return 1
  sleep 0.5
  click_main 450 640
  if ! keeps_keyboard "$main_id"; then
    problem="the main window's grid clicked half a second after the legend came back: the keyboard is in \"$(xdotool getwindowname "$(focused)" 2>/dev/null)\""
    shoot keyboard-after-menu-main
    return 1
  fi
  opens 'Stavlo' when_focused "$main_id" xdotool key F2 || { problem="F2 in the main window: $problem"; return 1; }
  closes "$window_id" xdotool key Return || { problem="F2's message, Enter pressed: $problem"; return 1; }
  # Another program's window, below the main window and the legend.
  xev -geometry 120x50+880+690 >/dev/null 2>&1 &
  other_pid=$!
  while [[ -z $other ]] && ((SECONDS < give_up_at)); do
    other=$(xdotool search --onlyvisible --name '^Event Tester$' 2>/dev/null | head -n 1)
    sleep 0.1
  done
  [[ -n $other ]] || { problem="xev's window did not appear"; kill "$other_pid"; return 1; }
  legend_back || { kill "$other_pid"; return 1; }
  # The menu's title clicked raised the main window over it: raised, as a user sees it.
  xdotool windowraise "$other"
  sleep 0.5
  click_in "$other" 60 25
  if ! keeps_keyboard "$other"; then
    problem="another program's window clicked half a second after the legend came back: the keyboard is in \"$(xdotool getwindowname "$(focused)" 2>/dev/null)\""
    shoot keyboard-after-menu-other
    kill "$other_pid"
    return 1
  fi
  kill "$other_pid"
}

# The calculator's keys as declared (x y of the centre in the window's inside): a row of four keys
# 40 pixels wide every 50 pixels, 32 high every 40, from 10 46, and "C" across the row below.
declare -A calculator_key=([C]='105 222')
calculator_keys='789/456*123-0,=+'
for ((i = 0; i < ${#calculator_keys}; i++)); do
  calculator_key[${calculator_keys:i:1}]="$((30 + i % 4 * 50)) $((62 + i / 4 * 40))"
done

# What the calculator's display shows, inside its frame, once it has stayed the same for a moment.
display_drawing() {  # ID
  local wx wy before= now
  read -r wx wy _ < <(geometry "$1")
  while :; do
    now=$(screen_drawing $((wx + 14)) $((wy + 14)) 182 18)
    [[ $now == "$before" ]] || ((SECONDS >= give_up_at)) && break
    before=$now
    sleep 0.3
  done
  echo "$now"
}

# Clicks the calculator's keys at their places on the screen.
click_keys() {  # ID KEY...
  local id=$1 x y
  shift
  for key; do
    read -r x y <<<"${calculator_key[$key]}"
    click_in "$id" "$x" "$y"
    sleep 0.1
  done
}

# The top left corner of the window's frame: x y.
frame_corner() {  # ID
  local x y left top
  read -r x y _ < <(geometry "$1")
  read -r left _ top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,/ /g')
  echo "$((x - ${left:-0})) $((y - ${top:-0}))"
}

# The calculator opens at the main window's corner, its title bar over the main window's, not over its
# menu bar. A click presses the key under it, and the keyboard presses keys too: "7", "*", "8", "=" clicked
# and "7*8" Enter typed each show what "5", "6" show.
calculator_counts() {
  open_window calculator && expect_window "${window_title[calculator]}" || return 1
  local id=$window_id opened typed cleared five expected
  if [[ $(frame_corner "$id") != "$(frame_corner "$main_id")" ]]; then
    problem="the calculator's frame is at $(frame_corner "$id"), the main window's at $(frame_corner "$main_id")"
    return 1
  fi
  # "C" is seen to take once a key clicked before it has changed the display, whatever it showed.
  opened=$(display_drawing "$id")
  until_took "[[ \$(display_drawing $id) != $opened ]]" when_focused "$id" click_keys "$id" 5
  typed=$(display_drawing "$id")
  until_took "[[ \$(display_drawing $id) != $typed ]]" when_focused "$id" click_keys "$id" C
  cleared=$(display_drawing "$id")
  # Each key clicked changes the display: "56" is what it shows after the second. Each try starts from
  # a cleared display, so that a key an earlier try pressed late counts once.
  # shellcheck disable=SC2016
  until_took '[[ $(display_drawing "$id") != "$cleared" ]]' when_focused "$id" from_cleared "$id" click_keys "$id" 5
  five=$(display_drawing "$id")
  # shellcheck disable=SC2016
  until_took '[[ ! $(display_drawing "$id") =~ ^($cleared|$five)$ ]]' when_focused "$id" from_cleared "$id" click_keys "$id" 5 6
  expected=$(display_drawing "$id")
  if [[ $five == "$cleared" || $expected == "$five" ]]; then
    problem="the calculator's display did not change when \"5\" and \"6\" were clicked"
    return 1
  fi
  # shellcheck disable=SC2016
  if ! until_took '[[ $(display_drawing "$id") == "$expected" ]]' when_focused "$id" from_cleared "$id" click_keys "$id" 7 '*' 8 =; then
    shoot calculator-clicked
    problem="\"7\", \"*\", \"8\", \"=\" clicked where they lie did not give 56"
    return 1
  fi
  # shellcheck disable=SC2016
  if ! until_took '[[ $(display_drawing "$id") == "$expected" ]]' when_focused "$id" from_cleared "$id" type_then_enter '7*8'; then
    shoot calculator-typed
    problem="\"7*8\" and Enter typed did not give 56"
    return 1
  fi
  # Escape clears the calculator, and a cleared one it closes.
  # shellcheck disable=SC2016
  if ! until_took '[[ $(display_drawing "$id") == "$cleared" ]]' when_focused "$id" xdotool key Escape; then
    problem="Escape did not clear the calculator"
    return 1
  fi
  closes "$id" xdotool key Escape && expect_closed "$id"
}

# Clicks "C" of the calculator ID until its display shows CLEARED (the caller's), then does ACTION.
from_cleared() {  # ID ACTION...
  until_took "[[ \$(display_drawing $1) == \$cleared ]]" click_keys "$1" C
  "${@:2}"
}

type_then_enter() {  # TEXT
  xdotool type --delay 50 "$1"
  xdotool key Return
}

# Every window of the program has left the screen, and the process has ended: not merely left its
# windows off the screen. A build with the sanitizers checks its memory for leaks as it ends, which a
# busy machine can make take long.
expect_program_end() {  # WHAT SHOT
  local state
  while [[ -n $(xdotool search --all --onlyvisible --pid "$app_pid" --name '' 2>/dev/null) ]]; do
    if ((SECONDS >= give_up_at)); then
      problem="$1: a window of the program is still on the screen when the test's time is up"
      shoot "$2-still-shown"
      return 1
    fi
    sleep 0.1
  done
  while ((SECONDS < give_up_at)); do
    program_ended && return 0
    sleep 0.1
  done
  problem="$1: its windows are gone, but the program still runs when the test's time is up"
  return 1
}

open_prices() {
  open_window prices && expect_window "${window_title[prices]}"
}

# "Файл" > "Выход" ends the program with the price window open, and with it minimised; so does the
# main window's close box.
exit_with_prices() {
  open_prices || return 1
  menu 'Файл' 'Выход' || return 1
  expect_program_end "\"Выход\" with the price window open" exit
}
exit_with_prices_minimised() {
  open_prices || return 1
  minimise "$window_id" || return 1
  # shellcheck disable=SC2016
  until_took '[[ $(focused) == "$main_id" ]]' xdotool windowactivate "$main_id"
  menu 'Файл' 'Выход' || return 1
  expect_program_end "\"Выход\" with the price window minimised" exit-minimised
}
close_box_with_prices() {
  open_prices || return 1
  until_took "gone $main_id" when_shown "$main_id" click_close_box "$main_id"
  expect_program_end "the main window's close box with the price window open" close-box
}

# The ids of the windows that the window manager stacks, from the bottom up.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/^[^#]*# //p' | tr -d ','; }

# The window $1 (what it is: $2) lies on top of every other window of the screen. Otherwise tells in
# $problem how the windows lie.
on_top() {  # ID WHAT
  local deadline=$((SECONDS + 3)) ids id names=
  # The window manager stacks a window as it maps it: a moment is enough.
  while :; do
    ids=$(stacking)
    [[ -n $ids ]] && (($1 == ${ids##* })) && return 0
    ((SECONDS < deadline)) || break
    sleep 0.2
  done
  for id in $ids; do names="\"$(xdotool getwindowname "$id" 2>/dev/null)\" $names"; done
  problem="$2 is not on top of the other windows; from the top down they lie: $names"
  return 1
}

# Clicks the middle of the button CAPTION of the window $1 (titled $2), where the program says it lies
# once it tells where the screen shows the window.
click_button() {  # ID TITLE CAPTION
  local x y w h caption
  while ((SECONDS < give_up_at)); do
    if grep -qxF "window $(geometry "$1" | cut -d' ' -f1-4) $2" "$report_file" 2>/dev/null; then
      while read -r x y w h _ _ _ _ caption; do
        [[ $caption == "$3" ]] || continue
        click_at $((x + w / 2)) $((y + h / 2))
        return 0
      done < <(reported_buttons "$2")
    fi
    sleep 0.2
  done
  problem="the program did not tell where the button \"$3\" of \"$2\" is before the test's time was up"
  return 1
}

# The price window is kept on top of the main window, but what opens while it is shown comes above it
# with the keyboard, and a click on its button reaches it: F2's message, the converter and its message,
# and the question that "Выход" asks with rows in the estimate, whose "Нет" ends the program.
over_prices() {
  local box converter
  load_estimate && open_prices || return 1
  # F2 in the main window saves the estimate and says so.
  # shellcheck disable=SC2016
  until_took '[[ $(focused) == "$main_id" ]]' xdotool windowactivate "$main_id"
  opens 'Stavlo' when_focused "$main_id" xdotool key F2 || { problem="F2 with the price window open: $problem"; return 1; }
  box=$window_id
  shoot over-prices-message
  on_top "$box" "F2's message" || return 1
  closes "$box" click_button "$box" 'Stavlo' 'OK' || { problem="F2's message, its \"OK\" clicked: $problem"; return 1; }
  # The converter, and the message its "Расчет" gives with nothing typed in.
  if ! menu 'Сервис' 'Конвертер' || ! expect_window "${window_title[converter]}"; then
    problem="the converter with the price window open: $problem"
    return 1
  fi
  converter=$window_id
  shoot over-prices-converter
  on_top "$converter" "the converter" || return 1
  tool_button_clicked converter "$converter" || return 1
  # The question at the end.
  menu 'Файл' 'Выход' || return 1
  expect_window 'Stavlo' || { problem="\"Выход\" with rows in the estimate and the price window open: $problem"; return 1; }
  box=$window_id
  shoot over-prices-question
  on_top "$box" "the question at the end" || return 1
  answer_no_at_the_end "$box" over-prices-question
}

# "Нет" clicked in the question at the end, $1, ends the program.
answer_no_at_the_end() {  # ID SHOT
  until_took "gone $1 || program_ended" when_focused "$1" click_button "$1" 'Stavlo' 'Нет'
  expect_program_end "\"Нет\" clicked in the question at the end" "$2"
}

# Closes the price window $1 as a user does: he clicks it, which brings it to the front, and presses Escape.
close_prices() {  # ID
  activate "$1" "${window_title[prices]}" && closes "$1" xdotool key Escape ||
    { problem="the price window, closed: $problem"; return 1; }
}

# A click on a button of the tool window $2 ($1 its kind) reaches it: the converter's "Расчет" with nothing
# typed in gives its message, which comes on top and takes the click on its "OK"; the legend's "ОК" closes it.
tool_button_clicked() {  # KIND ID
  local box
  case $1 in
    converter)
      opens 'Stavlo' when_focused "$2" click_button "$2" "${window_title[converter]}" 'Расчет' ||
        { problem="the converter's \"Расчет\" clicked: $problem"; return 1; }
      box=$window_id
      on_top "$box" "the converter's message" || return 1
      closes "$box" click_button "$box" 'Stavlo' 'OK' || { problem="the converter's message, its \"OK\" clicked: $problem"; return 1; }
      closes "$2" click_close_box "$2" ;;
    legend) closes "$2" click_button "$2" "${window_title[legend]}" 'ОК' ;;
  esac || { problem="$1, closed: $problem"; return 1; }
}

# A tool window under the price window comes above it with the keyboard when its menu item is picked
# again, and a click on its button reaches it: one open before the price window opened over it, and one
# minimised before the price window opened.
tools_over_prices() {
  local kind id prices how place
  for kind in converter legend; do
    for how in 'open' 'minimised'; do
      if ! open_window "$kind" || ! expect_window "${window_title[$kind]}"; then
        problem="$kind: $problem"
        return 1
      fi
      id=$window_id
      place=$(geometry "$id")
      if [[ $how == minimised ]]; then minimise "$id" || { problem="$kind: $problem"; return 1; }; fi
      open_prices || { problem="the price window over the $how $kind: $problem"; return 1; }
      prices=$window_id
      on_top "$prices" "the price window" || return 1
      if ! open_window "$kind" || ! expect_window "${window_title[$kind]}"; then
        problem="$kind, $how under the price window and its menu item picked again: $problem"
        shoot "$kind-under-prices-failed"
        return 1
      fi
      if [[ $window_id != "$id" ]]; then
        problem="$kind, $how under the price window and its menu item picked again: another window came"
        return 1
      fi
      back_in_place "$id" "$place" || { problem="$kind, $how under the price window and picked again: $problem"; return 1; }
      shoot "$kind-$how-over-prices"
      on_top "$id" "$kind, $how under the price window and its menu item picked again" || return 1
      tool_button_clicked "$kind" "$id" || return 1
      close_prices "$prices" || return 1
    done
  done
}

# Runs COMMAND only while the window ID is viewable.
when_shown() {  # ID COMMAND...
  gone "$1" || "${@:2}"
}

# Starts "Эквивалентное сечение", a program of its own, from the menu and waits for its window to have
# the keyboard: sets ductsec_pid and ductsec_id.
start_ductsec() {
  local tool=$session_dir/bin/Data/pict/Ductsec
  ductsec_pid=
  menu 'Сервис' 'Эквивалентное сечение' || return 1
  while [[ -z $ductsec_pid ]] && ((SECONDS < give_up_at)); do
    ductsec_pid=$(pgrep -f -x -- "$tool" | head -n 1)
    sleep 0.1
  done
  [[ -n $ductsec_pid ]] || { problem="the menu item did not start $tool"; return 1; }
  windows_pid=$ductsec_pid
  expect_window 'Эквивалентное сечение' || { problem="Ductsec started: $problem"; windows_pid=; return 1; }
  windows_pid=
  ductsec_id=$window_id
}

# Closes Ductsec by its close box: the program ends. The step is Ductsec's, which may outlive Stavlo; an
# ended Ductsec can stay a zombie for a moment.
end_ductsec() {
  app_pid=$ductsec_pid until_took program_ended when_shown "$ductsec_id" click_close_box "$ductsec_id"
  if ! app_pid=$ductsec_pid program_ended; then
    problem="Ductsec did not end when its close box was clicked"
    kill "$ductsec_pid"
    return 1
  fi
}

# Ductsec's "А, мм" cleared, then its "Расчет ->" clicked (places in the window's inside).
calculate_without_a() {  # ID
  click_in "$1" 60 210
  xdotool key ctrl+a BackSpace
  click_in "$1" 159 232
}

# Ductsec started from the menu with the price window open comes above it with the keyboard, and a click
# on its "Расчет ->" reaches it: with A cleared it gives its message, which comes on top. Closed, the
# program ends.
ductsec_over_prices() {
  local box
  open_prices || return 1
  start_ductsec || { problem="with the price window open: $problem"; return 1; }
  shoot ductsec-over-prices
  on_top "$ductsec_id" "Ductsec started with the price window open" || return 1
  windows_pid=$ductsec_pid
  if ! opens 'Ductsec' when_focused "$ductsec_id" calculate_without_a "$ductsec_id"; then
    problem="Ductsec's \"Расчет ->\" clicked with \"А, мм\" empty: $problem"
    return 1
  fi
  box=$window_id
  shoot ductsec-message-over-prices
  on_top "$box" "Ductsec's message" || return 1
  closes "$box" xdotool key Return || { problem="Ductsec's message, Enter pressed: $problem"; return 1; }
  windows_pid=
  end_ductsec
}

# Ductsec started over the price window is kept on top only while a window of Stavlo's is: once the price
# window is closed, what Stavlo brings forward comes above Ductsec with the keyboard: the converter, the
# "Стандартные диаметры" message and the question at the end, whose "Нет" ends Stavlo. Ductsec stays.
ductsec_after_prices() {
  local what=', with Ductsec started over the price window and that closed' box
  load_estimate && open_prices || return 1
  local prices=$window_id
  start_ductsec || { problem="with the price window open: $problem"; return 1; }
  on_top "$ductsec_id" "Ductsec started with the price window open" || return 1
  close_prices "$prices" || return 1
  if ! menu 'Сервис' 'Конвертер' || ! expect_window "${window_title[converter]}"; then
    problem="the converter$what: $problem"
    return 1
  fi
  box=$window_id
  shoot converter-over-ductsec
  on_top "$box" "the converter$what" || return 1
  closes "$box" click_close_box "$box" || { problem="the converter$what, its close box clicked: $problem"; return 1; }
  if ! menu 'Справка' 'Стандартные диаметры' || ! expect_window "${window_title[diameters]}"; then
    problem="\"Стандартные диаметры\"$what: $problem"
    return 1
  fi
  box=$window_id
  on_top "$box" "\"Стандартные диаметры\"$what" || return 1
  closes "$box" xdotool key Escape || { problem="\"Стандартные диаметры\"$what, Escape pressed: $problem"; return 1; }
  menu 'Файл' 'Выход' || return 1
  expect_window 'Stavlo' || { problem="\"Выход\" with rows in the estimate$what: $problem"; return 1; }
  box=$window_id
  shoot question-over-ductsec
  on_top "$box" "the question at the end$what" || return 1
  answer_no_at_the_end "$box" question-over-ductsec || return 1
  end_ductsec
}

# --- Every window on the least screen --------------------------------------------------------------

# The screen of every session: the least that holds the main window at its least size (940x700) with its
# frame.
screen_size=1024x768

# The buttons of the window titled $1 in the program's report (see src/main/screen_report.h): "X Y W H
# VX VY VW VH CAPTION" for each, VX.. the part of the button in view.
reported_buttons() {  # TITLE
  awk -v title="$1" '$1 == "button" {
      rest = $0
      for (i = 1; i <= 10; i++) sub(/^[^ ]* /, "", rest)
      split(rest, parts, " [|] ")
      if (parts[1] == title) print $2, $3, $4, $5, $7, $8, $9, $10, parts[2]
    }' "$report_file" 2>/dev/null
}

# The window $1 (titled $2) lies with its frame inside the screen, and so does each of its buttons,
# whole and in view: neither its window nor a page of it that scrolls cuts it.
on_screen() {  # ID TITLE
  local x y w h left right top bottom sw sh buttons= now settled=
  IFS=x read -r sw sh <<<"$screen_size"
  read -r x y w h _ < <(geometry "$1")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,/ /g')
  ((x -= ${left:-0}, y -= ${top:-0}, w += ${left:-0} + ${right:-0}, h += ${top:-0} + ${bottom:-0}))
  if ((x < 0 || y < 0 || x + w > sw || y + h > sh)); then
    problem="the window lies partly off the $screen_size screen: with its frame it is ${w}x$h at $x,$y"
    return 1
  fi
  # The report is rewritten a few times a second while the program is not busy: its buttons once it
  # tells the window where the screen shows it and they stay the same for a moment.
  while ((SECONDS < give_up_at)); do
    now=$(reported_buttons "$2")
    if [[ $now == "$buttons" ]] && grep -qxF "window $(geometry "$1" | cut -d' ' -f1-4) $2" "$report_file" 2>/dev/null; then
      settled=1
      break
    fi
    buttons=$now
    sleep 0.3
  done
  if [[ -z $settled ]]; then
    problem="the program did not tell where the window and its buttons are before the test's time was up"
    return 1
  fi
  local bx by bw bh vx vy vw vh caption
  while read -r bx by bw bh vx vy vw vh caption; do
    [[ -n $bx ]] || continue
    if ((bx < 0 || by < 0 || bx + bw > sw || by + bh > sh)) || [[ "$bx $by $bw $bh" != "$vx $vy $vw $vh" ]]; then
      problem="its button \"$caption\" (${bw}x$bh at $bx,$by) is not all on the $screen_size screen: ${vw}x$vh at $vx,$vy of it is in view"
      return 1
    fi
  done <<<"$buttons"
}

# --- One session ------------------------------------------------------------------------------------

# Starts the program on a screen of its own under a window manager started afresh, logs in and opens
# the windows; writes into $1 "ok KIND" for each window that passed, or what went wrong, or "no screen"
# or "no window manager".
run_session() {
  local result=$1
  # Not local: the session runs in a shell of its own, whose end, also at an error, stops them.
  app_pid='' xev_pid='' xvfb_pid='' wm_pid=''
  shift
  session_name="the session of $*"
  # Whatever happens, nothing of the session outlives it.
  trap 'kill $app_pid $xev_pid $wm_pid $xvfb_pid 2>/dev/null' EXIT
  session_dir=$result.dir
  copy_program "$program" "$session_dir"
  printf '%s\n' "$sample_goods" >>"$session_dir/bin/Data/sql/TovarBase.sql"
  start_screen "$result" "$screen_size" || return
  screen_file=$result.fb/Xvfb_screen0
  # What happens to the windows of the screen, to see a window taken off it while it opens.
  xev_log=$session_dir/xev.log
  xev -root -event substructure >"$xev_log" 2>&1 &
  xev_pid=$!
  report_file=$result.report
  STAVLO_SCREEN_REPORT=$report_file "$session_dir/bin/Stavlo" >"$result.log" 2>&1 &
  app_pid=$!
  problem=
  # The first start of a build with the sanitizers on a busy machine can take minutes.
  main_id=
  if expect_window 'Доступ в программу'; then
    # The main window's first showing builds it.
    first_patience=30 until_took '! program_ended && main_has_keyboard' log_in "$window_id"
  fi
  if [[ -z "$main_id" ]]; then
    echo "the program did not let the first user in: ${problem:-no main window}" >"$result"
  else
    session_loop "$@" >"$result" 2>&1
  fi
  kill "$app_pid" "$xev_pid" 2>/dev/null
  wait "$app_pid" "$xev_pid" 2>/dev/null
  stop_screen
}

# Whether the main window has the keyboard; sets main_id.
main_has_keyboard() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name "$main_title" 2>/dev/null); do
    [[ $(focused) == "$id" ]] && { main_id=$id; return 0; }
  done
  return 1
}

session_loop() {
  local kind n id events failed before
  for kind; do
    problem= failed=
    if [[ -n "${tool_case[$kind]:-}" ]]; then
      if ! "${tool_case[$kind]}"; then echo "$kind: $problem"; shoot "$kind-failed"; return; fi
      echo "ok $kind"
      continue
    fi
    if ! prepare "$kind"; then
      echo "$kind: could not be prepared: $problem"
      return
    fi
    for ((n = 1; n <= openings; n++)); do
      problem=
      if ! only_main_window; then echo "$kind, opening $n: before it $problem"; return; fi
      if [[ -n "${page_menu[$kind]:-}" ]]; then
        local -a path
        IFS='|' read -r -a path <<<"${page_menu[$kind]}"
        before=$(page_drawing)
        if ! menu "${path[@]}"; then echo "$kind, opening $n: $problem"; return; fi
        if ! page_shown "$kind" "$before"; then echo "$kind, opening $n: $problem"; shoot "$kind-failed"; return; fi
        ((n == 1)) && shoot "$kind"
        if ! only_main_window || [[ $(focused) != "$main_id" ]]; then
          echo "$kind, opening $n: the page left the main window without the keyboard${problem:+: $problem}"
          return
        fi
        continue
      fi
      events=$(wc -l <"$xev_log")
      if ! open_window "$kind" || ! expect_window "${window_title[$kind]}"; then
        # Not on the screen: the program may be waiting for it, so the session ends here.
        echo "$kind, opening $n: $problem"
        shoot "$kind-failed"
        return
      fi
      ((n == 1)) && shoot "$kind"
      id=$window_id
      shown_once "$id" "$events" || failed="$kind, opening $n: $problem"
      # On the least screen, the window and its buttons lie on it.
      if ((n == 1)) && ! on_screen "$id" "${window_title[$kind]}"; then
        failed="$kind, opening $n: $problem"
        shoot "$kind-off-screen"
      fi
      # openbox gives every window a minimise box, whatever the window asks: one that holds the user
      # (modal, or leaving the main window without clicks) minimised at its second opening must come back
      # at once with the keyboard.
      local holds=1
      if ((n == (openings > 1 ? 2 : 1))); then
        holds_the_user "$id" "${window_title[$kind]}"
        holds=$?
      fi
      if ((holds == 2)); then
        echo "$kind, opening $n: $problem"
        shoot "$kind-failed"
        return
      fi
      if ((holds == 0)); then
        local minimising=minimise_and_expect_back
        [[ -n ${minimised_with_main[$kind]:-} ]] && minimising=minimise_with_main
        if ! "$minimising" "$id" "${window_title[$kind]}"; then
          echo "$kind, opening $n: $problem"
          shoot "$kind-failed"
          return
        fi
        shoot "$kind-minimised"
      fi
      if ! close_window "$kind" "$id" "$n" || ! expect_closed "$id"; then
        echo "$kind, opening $n: $problem"
        shoot "$kind-failed"
        return
      fi
      [[ -n "$failed" ]] && break
    done
    if [[ -n "$failed" ]]; then echo "$failed"; else echo "ok $kind"; fi
  done
}

# --- The sessions, a few at a time ---------------------------------------------------------------------

for ((i = 0; i < ${#sessions[@]}; i++)); do
  # shellcheck disable=SC2086  # the window kinds are words
  start_when_free run_session "$work/session$i" ${sessions[$i]}
done
wait

results=()
for ((i = 0; i < ${#sessions[@]}; i++)); do results+=("$work/session$i"); done
skip_without_any_screen "${results[@]}"

failed=0
for ((i = 0; i < ${#sessions[@]}; i++)); do
  result=$work/session$i
  for kind in ${sessions[$i]}; do
    if grep -qx "ok $kind" "$result"; then
      if [[ -n "${tool_case[$kind]:-}" ]]; then echo "ok: $kind"; else echo "ok: $kind opened $openings times"; fi
    else
      failed=$((failed + 1))
    fi
  done
  report_no_screen "$result" "the session of ${sessions[$i]}" && continue
  if ! [[ -s "$result" ]] || grep -qv '^ok ' "$result"; then
    echo "FAIL: the session of ${sessions[$i]}:"
    grep -v '^ok ' "$result" 2>/dev/null || echo "it ended without a word"
    echo "--- the program's output:"
    cat "$result.log" 2>/dev/null
  fi
done
tell_retries
((failed == 0))
