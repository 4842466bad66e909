#pragma once
// The readers of the stored race-day change notices, one class per record type. The notices
// window lists them; what a file loads is told in notice_record.h.
#include <string>

#include "records/notice_record.h"
#include "records/record_file.h"

namespace hoofline {

// WE: weather and going of one course and day. The store keeps every announcement of the day
// in one file, one record per line, read here record by record. File tells that the file is
// open for reading: an empty file (or one under half a record) opens with Count 0.
class vTenko : public NoticeRecord {
public:
    vTenko();

    // Missing file: File false. Else every record is read in order and the last one stays
    // loaded; Label sums up the latest weather and goings the file announces; the file stays
    // open for Jv_Read until Jv_Close.
    void Jv_Open(const std::string& path);
    // Opens the file for Jv_Read (records 1 ... Count) without loading a record.
    void Jv_Open_Loop(const std::string& path);
    // Loads record i (1-based) of the open file; an index outside 1 ... Count loads a blank one.
    void Jv_Read(int i);
    void Jv_Close();

    // weather + " 芝：" + turf going + " ダ：" + dirt going, each the latest one announced.
    const std::string& Label() const { return label_; }

    std::string HenkoID() const;
    std::string Henko() const; // "天候馬場変更", "天候状態変更", "馬場状態変更"
    std::string Tenko() const;
    std::string Siba() const;
    std::string Dirt() const;
    std::string TenkoBefore() const;
    std::string SibaBefore() const;
    std::string DirtBefore() const;

private:
    bool openFile(const std::string& path);

    FixedRecordFile records_;
    std::string label_;
};

// CC: distance and track of a race changed.
class vTrack : public SingleNotice {
public:
    vTrack();
    std::string Kyori() const;
    std::string Track() const;
    std::string TrackRyaku() const;
    std::string KyoriBefore() const;
    std::string TrackBefore() const;
    std::string TrackRyakuBefore() const;
    std::string Jiyu() const; // "強風", "台風", "雪", "その他"
};

// JC: the jockey (and weight carried) of a runner changed.
class vJokey : public SingleNotice {
public:
    vJokey();
    std::string UmaNo() const;
    std::string Bamei() const;
    std::string Futan() const; // "575" -> "57.5"
    std::string KisiCode() const;
    std::string Kisi() const;
    std::string MinaraiCD() const;
    std::string Minarai() const;
    std::string FutanBefore() const;
    std::string KisiCodeBefore() const;
    std::string KisiBefore() const;
    std::string MinaraiCDBefore() const;
    std::string MinaraiBefore() const;
};

// AV: a runner scratched (data kind 1) or excluded (data kind 2).
class vIjo : public SingleNotice {
public:
    vIjo();
    std::string UmaNo() const;
    std::string Bamei() const;
    std::string JiyuKubun() const; // "疾病", "事故", "その他"
    std::string Ijyo() const;      // "出走取消", "競走除外"
    std::string IjyoRyaku() const; // "取", "除"
};

// TC: the post time of a race changed.
class vHasso : public SingleNotice {
public:
    vHasso();
    std::string HassoTime() const;       // "hh:mm"
    std::string HassoTimeBefore() const; // "hh:mm"
};

} // namespace hoofline
