/*
 * Builds scrolling lists out of row data. newList stacks rows, with a header before each category
 * if wanted, into a TableView that then handles touch and scrolling; tableList does the same for
 * rows of ready-made objects and wraps the list in a group. The scroll position survives a rebuild
 * through the registry: LockTableScroll raises a flag, and the next CheckDoScroll lowers it and
 * moves the new list to the last recorded position.
 */
#include "frame/tables.hpp"
#include "kit/table_view.hpp"

namespace glyph {
namespace {

/// What the screen cuts off the content area's width; negative where bars widen it, so that rows then
/// start at the screen's left edge.
double hiddenWidth(const App& app) {
    return 2 * app.display.screenOrigin().x;
}

Ref<Text> boldText(App& app, const std::string& text, double left, double y) {
    auto label = app.display.newText(text, 0, 0, {.font = std::string(systemFontBold)});
    label->place(Anchor::CenterLeft, left, y);
    return label;
}

/// The unseen rectangle gives the row its height, or its text would lie in the next row's place.
Ref<Object> plainRow(App& app, const ListRow& row) {
    auto group = app.display.newGroup();
    group->insert(app.display.newRect(centerX(app), 24, gameWidth(app), 48, {0, 0, 0, 0}));
    group->insert(boldText(app, row.text, 20, 24));
    return group;
}

// Names from options.order come first, if some row has them, then the remaining ones as they first
// appear. With order B, X, A and rows of C, A, B, A the result is B, A, C.
std::vector<std::string> categoryOrder(const ListOptions& options) {
    std::vector<std::string> present, order;
    for (const ListRow& row : options.data) present.push_back(row.category);
    for (const auto& names : {options.order, present})
        for (const std::string& name : names)
            if (in_table(name, present) && !in_table(name, order)) order.push_back(name);
    return order;
}

Ref<Group> header(App& app, const std::string& name, const ListOptions& options) {
    auto group = app.display.newGroup();
    if (options.categoryBackground)
        group->insert(app.display.newImage(*options.categoryBackground));
    else
        group->insert(app.display.newRect(0, 0, gameWidth(app), 24, cl_black.withAlpha(0.6)));
    // Child 0 is the background, whichever kind was made. Anchored at its top left, it starts at
    // the header's origin.
    group->child(0)->setAnchor(Anchor::TopLeft);
    // Headers are placed at 0 but rows at half the hidden width, so the text adds that half
    // itself: with 40 hidden it starts at 32.
    const double left = 12 + hiddenWidth(app) / 2;
    // The dark copy goes in first and one point lower and further right, so that it lies under the
    // text as its shadow.
    group->insert(boldText(app, name, left + 1, 13.8))->fill = cl_black.withAlpha(0.5);
    group->insert(boldText(app, name, left, 12.8));
    return group;
}

Ref<RowItem> rowItem(App& app, const Ref<TableView>& list, int index, const ListOptions& options) {
    auto row = app.display.newGroup<RowItem>();
    // Ids count from 1, while the index into the data counts from 0.
    row->id = index + 1;
    row->data = options.data[index];
    const auto addLook = [&](const std::string& file) {
        auto image = row->insert(app.display.newImage(file));
        image->place(Anchor::TopLeft, -hiddenWidth(app), 0);
        return image;
    };
    // Both looks go in before the content, which therefore lies above them. The pressed look stays
    // hidden until a touch shows it.
    if (options.default_image) row->default_image = addLook(*options.default_image);
    if (options.over) row->over = addLook(*options.over);
    if (row->over) row->over->isVisible = false;
    row->insert(options.callback ? options.callback(row->data) : plainRow(app, row->data));
    row->onTouch([list, row](const TouchEvent& event) { return list->touchRow(row, event); });
    return row;
}

/// The row's objects under an unseen rectangle, which makes all of the row answer the finger.
Ref<Object> touchableRow(App& app, const ListRow& row, double padding) {
    auto group = app.display.newGroup();
    for (const Ref<Object>& column : row.columns) group->insert(column);
    // Measured before the rectangle joins the group. A row 30 high with a padding of 7.5 gets a
    // rectangle 37 high.
    const Bounds box = group->localBounds();
    group
        ->insert(
            app.display.newRect(0, 0, box.width(), box.height() + std::floor(padding), {0.04, 0.38, 0, 0.01}))
        ->setAnchor(Anchor::TopLeft);
    return group;
}

} // namespace

Ref<TableView> tableView::newList(App& app, const ListOptions& options) {
    auto list = app.display.make<TableView>(app, options);
    double running = 0;
    // Places an object at the running offset and moves the offset past it, so its height must be
    // final by now. A header 24 high and two rows of 48 land at 0, 24 and 72, and the next header
    // at 120.
    const auto append = [&](const Ref<Object>& object, double left) {
        object->place(left, running);
        running += object->height();
    };
    const auto addRows = [&](const std::optional<std::string>& category) {
        // Every category scans all the data, so rows keep their data order within it, and the
        // index still points at the right record however the categories are sorted.
        for (int index = 0; index < count(options.data); ++index) {
            if (category && options.data[index].category != *category) continue;
            auto row = rowItem(app, list, index, options);
            // Rows go in at the back, so that headers stay in front when rows scroll beneath them.
            list->insert(0, row);
            append(row, hiddenWidth(app) / 2);
        }
    };
    if (options.cat) {
        for (const std::string& category : categoryOrder(options)) {
            // The offset is stored before append advances it; moveCat uses it as the header's
            // resting place.
            list->headers.push_back({list->insert(header(app, category, options)), 0, running});
            append(list->headers.back().group, 0);
            addRows(category);
        }
    } else {
        addRows(std::nullopt);
    }
    // Comes last because it is measured from the finished list, and goes in at the back to lie
    // behind it all.
    if (options.backgroundColor) {
        const Bounds box = list->localBounds();
        list->insert(0, app.display.newRect(box.center().x, box.center().y, box.width(), box.height(),
                                            options.backgroundColor->opaque()));
    }
    return list;
}

Ref<Group> tableList(App& app, const std::vector<std::vector<Ref<Object>>>& rows,
                     const TableListOptions& options) {
    auto group = app.display.newGroup();
    // CheckDoScroll needs a list as child 0. Returning early also leaves a raised scroll flag for
    // the next list.
    if (rows.empty()) return group;
    // The callback captures by reference, which holds because newList calls it only while building
    // the rows.
    ListOptions list{.callback = [&](const ListRow& row) { return touchableRow(app, row, options.padding); },
                     .onRelease = options.onRelease,
                     .top = options.top,
                     .bottom = options.bottom,
                     .horizontal_scroll = options.horizontal_scroll};
    for (const auto& columns : rows) list.data.push_back({.columns = columns});
    group->insert(tableView::newList(app, list));
    GameUtils::CheckDoScroll(app, group);
    return group;
}

void GameUtils::LockTableScroll(App& app) {
    if (app.globalRegistry.last_table_position) app.globalRegistry.scrollTo = true;
}

void GameUtils::CheckDoScroll(App& app, const Ref<Group>& listGroup) {
    Registry& registry = app.globalRegistry;
    // The flag is cleared as it is read, so one lock serves one list. Without a recorded position
    // it is left as it is.
    if (!registry.last_table_position || !std::exchange(registry.scrollTo, false)) return;
    listGroup->child(0).as<TableView>()->scrollTo(*registry.last_table_position, 0ms);
}

} // namespace glyph
