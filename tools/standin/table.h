// A table of records kept by id, for whatever the stand-in's servers create, list, open, edit and delete.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace standin {

// Record must have a QString `id`; the table hands out new ids from its own counter.
template <typename Record> class Table {
public:
    explicit Table(int firstId = 1)
        : nextId(firstId)
    {
    }

    // Stores a new record under a fresh id and returns that id.
    QString create(Record record)
    {
        record.id = QString::number(nextId++);
        const QString id = record.id;
        rows.insert_or_assign(id, std::move(record));
        return id;
    }
    // Stores a record under its own id, replacing one with the same id.
    void put(Record record)
    {
        const QString id = record.id;
        rows.insert_or_assign(id, std::move(record));
    }
    Record* find(const QString& id)
    {
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : &it->second;
    }
    const Record* find(const QString& id) const
    {
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : &it->second;
    }
    bool erase(const QString& id) { return rows.erase(id) > 0; }
    // The records that pass the test, by id order.
    std::vector<const Record*> list(const std::function<bool(const Record&)>& test = {}) const
    {
        std::vector<const Record*> out;
        for (const auto& [id, record] : rows)
            if (!test || test(record))
                out.push_back(&record);
        return out;
    }
    std::size_t size() const { return rows.size(); }

private:
    std::map<QString, Record> rows;
    int nextId;
};

} // namespace standin
