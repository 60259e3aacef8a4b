// The open workbooks, and the list of each one's sheets.
#include "platform/uText.h"
#include "standins/excel/uProgram.h"

namespace qv::standin {
namespace {

// Base of the objects that belong to a workbook. The reference keeps the book in memory even after
// it is closed, so IsDeleted can still read the flag, and objects handed out earlier report
// themselves deleted.
class BookPart : public AutomationObject {
public:
    explicit BookPart(BookRef ref) : ref_(std::move(ref)) {}

protected:
    bool IsDeleted() const override { return ref_.book->isClosed; }

    BookRef ref_;
};

class SheetsObject : public BookPart {
public:
    using BookPart::BookPart;

    std::size_t Count() const { return ref_.book->content.sheets.size(); }
    // The index starts at 0: after Add has made the third sheet, At(2) returns it.
    Variant At(std::size_t index) const { return NewWorksheet({ref_, index}); }
    Variant Named(const std::wstring& name) const { return NewWorksheet(FindSheet(ref_, name)); }

private:
    Variant Add() const {
        // Count() is read before the sheet exists, hence the + 1: with two sheets the new one is
        // called Лист3, and afterwards Count() - 1 is its index, 2.
        ref_.book->content.AddSheet(L"Лист" + std::to_wstring(Count() + 1));
        return At(Count() - 1);
    }

    const ClassTable& Table() const override {
        static const ClassTable table =
            TableOf<SheetsObject>(L"Excel.Sheets").Collection().Method(L"Add", &SheetsObject::Add);
        return table;
    }
};

class BookPropertyObject : public BookPart {
public:
    BookPropertyObject(BookRef ref, std::size_t index) : BookPart(std::move(ref)), index_(index) {}

private:
    const ClassTable& Table() const override {
        using Self = BookPropertyObject;
        static const ClassTable table =
            TableOf<Self>(L"Office.DocumentProperty")
                .Property(L"Name", [](Self& self) { return self.ref_.book->content.properties[self.index_].first; })
                .Property(L"Value", [](Self& self) { return self.ref_.book->content.properties[self.index_].second; });
        return table;
    }

    // A place in the list and not a reference to the entry, which could become invalid when Add
    // makes the list grow. Add appends, so earlier places keep their meaning.
    std::size_t index_;
};

class BookPropertiesObject : public BookPart {
public:
    using BookPart::BookPart;

    std::size_t Count() const { return ref_.book->content.properties.size(); }
    Variant At(std::size_t index) const { return New<BookPropertyObject>(ref_, index); }

private:
    void Add(const Arguments& arguments) const {
        // Argument 0 is the name and 3 the value; LinkToContent and Type must be in the call's
        // list but are not read.
        ref_.book->content.properties.emplace_back(arguments.Text(0), arguments.Text(3));
    }

    const ClassTable& Table() const override {
        static const ClassTable table =
            TableOf<BookPropertiesObject>(L"Office.DocumentProperties")
                .Collection()
                .Method(L"Add", L"Name,LinkToContent,Type,Value", &BookPropertiesObject::Add);
        return table;
    }
};

class WorkbookObject : public BookPart {
public:
    using BookPart::BookPart;

private:
    // Writes the content to the given file and changes nothing in the open book, neither its state
    // nor its place in the list.
    void SaveCopyAs(const Arguments& arguments) const { SaveWorkbook(ref_.book->content, arguments.Text(0)); }

    void Close(const Arguments& arguments) const {
        // SaveChanges counts as true when it is left out, so only a call that passes False
        // explicitly can close the book. The refusal comes before any change.
        if (arguments.Bool(0, true)) {
            Refuse(L"Excel ждет ответа на вопрос о сохранении книги");
        }
        // The flag turns the objects still held by callers into deleted ones. The erase takes the
        // book off the list, so if it was the active one, the book before it becomes active.
        ref_.book->isClosed = true;
        std::erase(ref_.program->books, ref_.book);
    }

    const ClassTable& Table() const override {
        using Self = WorkbookObject;
        static const ClassTable table =
            TableOf<Self>(L"Excel.Workbook")
                .Property(L"Sheets", [](Self& self) { return New<SheetsObject>(self.ref_); })
                .Property(L"CustomDocumentProperties", [](Self& self) { return New<BookPropertiesObject>(self.ref_); })
                .Method(L"SaveCopyAs", L"Filename", &Self::SaveCopyAs)
                .Method(L"Close", L"SaveChanges?,Filename?,RouteWorkbook?", &Self::Close);
        return table;
    }
};

class WorkbooksObject : public AutomationObject {
public:
    explicit WorkbooksObject(std::shared_ptr<Program> program) : program_(std::move(program)) {}

private:
    // Without a file the workbook starts with no sheet.
    Variant Open(const Arguments& arguments) const {
        // Serves both Add and Open: argument 0 is the template for the one and the file name for
        // the other. The table makes it optional for Add only.
        const auto book = std::make_shared<OpenBook>(arguments.Has(0) ? LoadWorkbook(arguments.Text(0)) : Workbook());
        // The end of the list is the active place, so a new book becomes active at once.
        program_->books.push_back(book);
        return NewWorkbook({program_, book});
    }

    // Depends on the program and not on a book, so this object stays usable when every workbook is
    // closed.
    bool IsDeleted() const override { return program_->hasQuit; }

    const ClassTable& Table() const override {
        using Self = WorkbooksObject;
        static const ClassTable table = TableOf<Self>(L"Excel.Workbooks")
                                            .Method(L"Add", L"Template?", &Self::Open)
                                            .Method(L"Open",
                                                    L"Filename,UpdateLinks?,ReadOnly?,Format?,Password?,"
                                                    L"WriteResPassword?,IgnoreReadOnlyRecommended?,Origin?,Delimiter?,"
                                                    L"Editable?",
                                                    &Self::Open);
        return table;
    }

    std::shared_ptr<Program> program_;
};

}  // namespace

void SheetRef::Activate() const {
    book->activeSheet = index;
    // Erasing and then appending moves the book to the active place: A, B, C becomes B, C, A when
    // A is activated. The other way round, the erase would remove the new entry as well, since it
    // takes out all equal ones.
    std::erase(program->books, book);
    program->books.push_back(book);
}

// Tries the sheets in order and returns the first whose name matches, whatever the case. One
// reference moves along the list, so the one returned already carries the right index. With no
// match it raises, so a caller need not test the result.
SheetRef FindSheet(const BookRef& book, const std::wstring& name) {
    for (SheetRef sheet{book, 0}; sheet.index < book.book->content.sheets.size(); ++sheet.index) {
        if (EqualsIgnoringCase(sheet.Content().name, name)) {
            return sheet;
        }
    }
    RaiseNoSuchItem();
}

Variant NewWorkbooks(std::shared_ptr<Program> program) {
    return New<WorkbooksObject>(std::move(program));
}

Variant NewWorkbook(const BookRef& book) {
    return New<WorkbookObject>(book);
}

}  // namespace qv::standin
