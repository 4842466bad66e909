#pragma once
// A name-based door to every reader class, for `hoofline-cli read` and the fuzz targets:
// a class is found by its name or by the record id of a file, opened by one of its open
// members, and queried member by member with text arguments.
//
// Each reader family describes its classes in a *_bindings.cpp beside it, in a function that
// adds them to a table; records/reader_bindings.cpp lists those functions:
//
//   table.add(ReaderClass<JvDen>("JvDen", {"RA"})
//       .open("Jv_Open", [](JvDen& r, const OpenArgs& a) { r.Jv_Open(a.path); })
//       .member("Bamei", &JvDen::Bamei)
//       .member("Odds", 2, [](const vTan& r, const Args& a) { return r.Odds(argInt(a, 0), argInt(a, 1)); }));
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/store_roots.h"

namespace hoofline {

class MemoryFiles;

struct OpenArgs {
    OpenArgs(std::string path = {}, std::string moment = {}, StoreRoots roots = {}, const MemoryFiles* memory = nullptr)
        : path(std::move(path)), moment(std::move(moment)), roots(std::move(roots)), memory(memory)
    {
    }
    std::string path;   // full path, or a stem relative to the store roots where the open takes one
    std::string moment; // yyyymmddhhmm for time-series opens; empty otherwise
    StoreRoots roots;   // where the opens that take a stem look (race and flash roots)
    // The files, when they are held in memory (records/record_file.h) instead of on the disk:
    // the reader reads them from there.
    const MemoryFiles* memory;
};
using Args = std::vector<std::string>;

// Argument i as an integer (leading decimal number; 0 when missing or not a number).
int argInt(const Args& args, size_t i);
inline const std::string& argText(const Args& args, size_t i)
{
    static const std::string empty;
    return i < args.size() ? args[i] : empty;
}

class BoundReader {
public:
    virtual ~BoundReader() = default;
    // False when the class has no open member of that name.
    virtual bool open(const std::string& method, const OpenArgs& args) = 0;
    // Empty optional when no member of that name and arity exists.
    virtual std::optional<std::string> call(const std::string& member, const Args& args) const = 0;
    // The member at that place of members() (which must be a place of it), without the search
    // by name: for callers that go through every member (the fuzz targets).
    virtual std::string callAt(size_t index, const Args& args) const = 0;
    struct MemberInfo {
        std::string name;
        int arity;
    };
    virtual std::vector<MemberInfo> members() const = 0;
    virtual std::vector<std::string> openMethods() const = 0;
};

struct ReaderClassInfo {
    std::string name;
    std::vector<std::string> recordIds; // ids of the files it reads ("RA", "O1", ...)
    std::function<std::unique_ptr<BoundReader>()> make;
};

template <class R>
class ReaderClass {
public:
    using OpenFn = std::function<void(R&, const OpenArgs&)>;
    using MemberFn = std::function<std::string(const R&, const Args&)>;

    ReaderClass(std::string name, std::vector<std::string> recordIds)
        : name_(std::move(name)), ids_(std::move(recordIds)), table_(std::make_shared<Table>())
    {
    }
    ReaderClass& open(const std::string& method, OpenFn fn)
    {
        table_->opens[method] = std::move(fn);
        return *this;
    }
    // A member without arguments, bound to a const member function returning std::string.
    ReaderClass& member(const std::string& name, std::string (R::*fn)() const)
    {
        table_->members.push_back({name, 0, [fn](const R& r, const Args&) { return (r.*fn)(); }});
        return *this;
    }
    ReaderClass& member(const std::string& name, int arity, MemberFn fn)
    {
        table_->members.push_back({name, arity, std::move(fn)});
        return *this;
    }
    ReaderClassInfo info() const
    {
        auto table = table_;
        return {name_, ids_, [table]() -> std::unique_ptr<BoundReader> { return std::make_unique<Bound>(table); }};
    }

private:
    struct Member {
        std::string name;
        int arity;
        MemberFn fn;
    };
    struct Table {
        std::map<std::string, OpenFn> opens;
        std::vector<Member> members;
    };
    class Bound : public BoundReader {
    public:
        explicit Bound(std::shared_ptr<Table> t) : table_(std::move(t)) {}
        bool open(const std::string& method, const OpenArgs& args) override
        {
            auto it = table_->opens.find(method);
            if (it == table_->opens.end())
                return false;
            reader_.readFrom(args.memory);
            it->second(reader_, args);
            return true;
        }
        std::optional<std::string> call(const std::string& member, const Args& args) const override
        {
            for (const auto& m : table_->members)
                if (m.name == member && m.arity == static_cast<int>(args.size()))
                    return m.fn(reader_, args);
            return std::nullopt;
        }
        std::string callAt(size_t index, const Args& args) const override
        {
            return table_->members.at(index).fn(reader_, args);
        }
        std::vector<MemberInfo> members() const override
        {
            std::vector<MemberInfo> out;
            for (const auto& m : table_->members)
                out.push_back({m.name, m.arity});
            return out;
        }
        std::vector<std::string> openMethods() const override
        {
            std::vector<std::string> out;
            for (const auto& [k, v] : table_->opens)
                out.push_back(k);
            return out;
        }

    private:
        std::shared_ptr<Table> table_;
        R reader_{};
    };

    std::string name_;
    std::vector<std::string> ids_;
    std::shared_ptr<Table> table_;
};

// The reader classes by name, and in the order they were added (the first class added for a
// record id is the one that reads its files by default).
class ReaderTable {
public:
    template <class R>
    void add(const ReaderClass<R>& cls)
    {
        add(cls.info());
    }
    void add(ReaderClassInfo info);
    const std::map<std::string, ReaderClassInfo>& byName() const { return byName_; }
    // The class that reads files of this record id by default, or nullptr.
    const ReaderClassInfo* forRecordId(const std::string& recordId) const;

private:
    std::map<std::string, ReaderClassInfo> byName_;
    std::vector<std::string> order_;
};

// Every reader class (records/reader_bindings.cpp), built once; the table never changes.
const ReaderTable& readerTable();
inline const std::map<std::string, ReaderClassInfo>& readerRegistry() { return readerTable().byName(); }
inline const ReaderClassInfo* readerForRecordId(const std::string& recordId)
{
    return readerTable().forRecordId(recordId);
}

} // namespace hoofline
