#pragma once
// What the owner silks window fetches: silks bitmaps drawn by JV-Link for the listed owners
// (all, or those not yet marked as fetched), and this meeting's owners from the weekly
// "RCVN" data: their bitmaps, and with them (when asked) their owner records filed into the
// master store.
#include <string>
#include <vector>

#include "acquire/download_request.h"
#include "views/silks/owner_list.h"

namespace hoofline {

class JvLink;
class UiHost;

class SilksFetch {
public:
    // today: yyyymmdd (its year's 1 January is the meeting data's from-time).
    SilksFetch(JvLink& link, UiHost& host, std::string masterRoot, std::string today);

    // Buttons 1 and 2: a bitmap for every row with a silks description (an existing one is
    // drawn again), or, with onlyUnmarked, for the rows whose "取得" is empty.
    void drawSilks(const std::vector<OwnerRow>& rows, bool onlyUnmarked);

    // Buttons 3 ("馬主＋勝負服データ開催分", fileOwners) and 4 ("勝負服ダウンロード開催分"): the
    // bitmaps of the meeting's owners with a silks description; with fileOwners their owner
    // records are filed too (owner profile). A filing error ends the reading.
    void meetingOwners(bool fileOwners);

    // The loops end before their next step.
    void stop() { request_.stop(); }

    // What the fetch did, for the window to say: "勝負服 " + written + " 件保存", then
    // "、" + not written + " 件保存できませんでした" when some failed, and with ownersAsked
    // "、馬主 " + filed + " 件登録".
    std::string outcomeText(bool ownersAsked) const;

    int bitmapsWritten() const { return bitmapsWritten_; }
    int bitmapsFailed() const { return bitmapsFailed_; }
    int ownersFiled() const { return ownersFiled_; }
    bool failed() const { return request_.failed(); }

private:
    void drawBitmap(std::string_view silks, const std::string& path);

    DownloadRequest request_;
    std::string masterRoot_;
    std::string today_;
    int bitmapsWritten_ = 0;
    int bitmapsFailed_ = 0;
    int ownersFiled_ = 0;
};

} // namespace hoofline
