#pragma once
// The owner silks window: the stored owners with prize money, placings and silks pictures,
// and the fetches of silks bitmaps and of this meeting's owners. Rows and fetches live in
// owner_list.h and silks_fetch.h; this class binds the buttons and the grid.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "acquire/jv_link.h" // the default argument destroys a JvLink
#include "ui/child_window.h"
#include "views/silks/owner_list.h"

class QLineEdit;
class QPushButton;

namespace hoofline {

class GridView;
class SilksFetch;

class frmFUKU : public ChildWindow {
    Q_OBJECT
public:
    // today: yyyymmdd (null: the computer's date).
    explicit frmFUKU(const ChildWindowContext& context, std::unique_ptr<JvLink> link = {},
                     std::function<std::string()> today = {});
    ~frmFUKU() override;

    const std::vector<OwnerRow>& rows() const { return rows_; }

private:
    void stopWork() override;
    bool working() const override { return busy_; }

    void listOwners();
    void showRows();
    void showGrid();
    void drawSilks(bool onlyUnmarked);
    void meetingOwners(bool fileOwners);
    void cellClicked(int row, int column);
    // Runs a fetch with the buttons (and, for downloads, the main window) locked, then lists
    // the owners again and says what it wrote (with ownersAsked, the owners filed too).
    void fetch(const std::function<void(SilksFetch&)>& body, bool lockMain, bool ownersAsked);
    std::string masterRoot() const;

    std::function<std::string()> today_;
    std::vector<OwnerRow> rows_;
    std::vector<std::size_t> shown_; // the rows the filter lets through, grid row r = shown_[r - 1]
    QLineEdit* filter_ = nullptr;    // TextFilter
    std::vector<QPushButton*> buttons_;
    GridView* grid_ = nullptr;
    std::vector<std::string> bitmapPaths_; // by picture id (the owner's number) - 1
    SilksFetch* running_ = nullptr;
    bool busy_ = false;
};

} // namespace hoofline
