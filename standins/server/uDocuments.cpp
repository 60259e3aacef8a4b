/*
 * Builds the server's replies as XML text from a warehouse held in memory. Each public function
 * fills a fresh document by means of the Append helpers and turns it into text, so no document
 * outlives its call. The metadata describes dimensions and cubes, the member list walks down the
 * tree of one dimension, and the recordset and cellset replies wrap the outcome of the same
 * RunQuery in two shapes. Those two take the warehouse as mutable, while the others only read it.
 */
#include "standins/server/uDocuments.h"

#include <algorithm>

#include "platform/uLocale.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uXMLUtils.h"
#include "standins/server/uMdx.h"
#include "standins/server/uSampleBudget.h"

namespace qv::standin {
namespace {

using Attributes = std::initializer_list<std::pair<const wchar_t*, std::wstring_view>>;

// Returns the new element, so calls can be nested: the inner one makes the parent for the outer
// one. The values are views, which is enough for temporary strings in the braces, since these live
// until the whole call is over.
XmlNode Append(XmlNode parent, const wchar_t* name, Attributes attributes = {}) {
    const XmlNode element = parent.append_child(name);
    for (const auto& [attribute, value] : attributes) {
        SetNodeAttribute(element, attribute, value);
    }
    return element;
}

// All that a cube says of its dimension; the shared one goes on from here.
XmlNode AppendHierarchy(XmlNode parent, const Dimension& dimension) {
    // The dimension's last key serves as its cardinality. The text is kept in a variable because
    // both elements need it.
    const std::wstring cardinality = std::to_wstring(dimension.lastKey);
    const XmlNode element =
        Append(parent, L"Dimension",
               {{L"name", dimension.name}, {L"cardinality", cardinality}, {L"providerId", sample::kProviderId}});
    return Append(element, L"Hierarchy", {{L"name", dimension.hierarchy}, {L"cardinality", cardinality}});
}

void AppendSharedDimension(XmlNode parent, const Dimension& dimension) {
    const XmlNode hierarchy = AppendHierarchy(parent, dimension);
    // These go on the hierarchy that AppendHierarchy returns, not on the Dimension element around
    // it, and so do the levels and properties below.
    SetNodeAttribute(hierarchy, L"full_name", dimension.MdxName());
    SetNodeAttribute(hierarchy, L"all_member", dimension.UniqueName(dimension.all.name));
    SetNodeAttribute(hierarchy, L"processing_date", dimension.processingDate);
    const XmlNode levels = Append(hierarchy, L"Levels");
    for (const std::wstring& level : dimension.levels) {
        Append(levels, L"Level", {{L"name", level}});
    }
    const XmlNode properties = Append(hierarchy, L"Properties");
    for (const std::wstring& property : dimension.properties) {
        Append(properties, L"Property", {{L"name", property}, {L"mask", L"null"}});
    }
}

void AppendCube(XmlNode parent, const Cube& cube, const std::vector<Dimension>& shared) {
    const XmlNode element = Append(parent, L"Cube",
                                   {{L"name", cube.name},
                                    {L"full_name", cube.name},
                                    {L"subClass", L"СБОР"},
                                    {L"providerId", sample::kProviderId}});
    const XmlNode measures = Append(element, L"Measures");
    for (const Measure& measure : cube.measures) {
        Append(measures, L"Measure", {{L"name", measure.name}, {L"type", measure.type}, {L"format", measure.format}});
    }
    const XmlNode dimensions = Append(element, L"Dimensions");
    // Walks the shared dimensions and not the cube's own list, so the elements follow the
    // warehouse's order. A name in the cube that no shared dimension bears adds nothing.
    for (const Dimension& dimension : shared) {
        if (std::ranges::count(cube.dimensions, dimension.name) > 0) {
            AppendHierarchy(dimensions, dimension);
        }
    }
}

// Holds what stays the same during the recursion. The fields are references, so a writer must not
// outlive the arguments it was made from.
struct MemberWriter {
    const Dimension& dimension;
    const Names& levels;
    const Names& properties;

    // An empty list of levels stands for all of them.
    bool Wants(const std::wstring& level) const { return levels.empty() || std::ranges::count(levels, level) > 0; }

    // The depth is the index of the level to which the children of top belong. Since top itself is
    // not written here, the first call, with the "all" member and depth 0, leaves that member out.
    void AppendChildren(XmlNode parent, const Member& top, std::size_t depth) const {
        for (const Member& member : top.children) {
            // A member of an unwanted level is skipped, but its children are still visited and go
            // under the nearest ancestor that was written. With levels A, B and C, of which A and
            // C are wanted, the C members sit directly under A. The at() call throws if the tree
            // is deeper than the list of levels.
            AppendChildren(Wants(dimension.levels.at(depth)) ? AppendMember(parent, member) : parent, member,
                           depth + 1);
        }
    }

    // The added million gives keys below 1000000 the same width of seven digits: key 7 is written
    // as 1000007.
    XmlNode AppendMember(XmlNode parent, const Member& member) const {
        // Clients cut a key off the front of a name, so no key may look like the start of a year.
        const XmlNode element = Append(parent, L"Member",
                                       {{L"name", member.name},
                                        {L"unique_name", dimension.UniqueName(member.name)},
                                        {L"pk_id", std::to_wstring(1000000 + member.key)},
                                        {L"checked", L"false"}});
        for (const std::wstring& property : properties) {
            // A property that the member lacks gets no attribute at all, which differs from an
            // empty one. Property names are free text and need not be valid attribute names, hence
            // the encoding.
            if (member.properties.contains(property)) {
                SetNodeAttribute(element, EncodeAttributeName(property).c_str(), member.properties.at(property));
            }
        }
        return element;
    }
};

// The server runs under a Russian locale.
std::wstring FigureText(double figure) {
    return FloatToText(figure, L',');
}

}  // namespace

std::wstring MetadataDocument(const Warehouse& warehouse) {
    pugi::xml_document document;
    const XmlNode root = Append(document, L"function_result", {{L"date", warehouse.date}});
    Append(Append(root, L"Providers"), L"Provider",
           {{L"providerId", sample::kProviderId}, {L"DataSource", L"olap"}, {L"Catalog", sample::kScheme}});
    // The levels and properties of a dimension appear only in this list; the cubes below repeat
    // just the short form and refer to it by name.
    const XmlNode shared = Append(root, L"SharedDimensions");
    for (const Dimension& dimension : warehouse.dimensions) {
        AppendSharedDimension(shared, dimension);
    }
    const XmlNode cubes = Append(root, L"Cubes");
    for (const Cube& cube : warehouse.cubes) {
        AppendCube(cubes, cube, warehouse.dimensions);
    }
    return XMLText(root);
}

std::wstring MemberListDocument(const Dimension& dimension, const Names& levels, const Names& properties) {
    const MemberWriter writer{dimension, levels, properties};
    pugi::xml_document document;
    const XmlNode root = Append(document, L"function_result");
    Append(root, L"Dimension", {{L"name", dimension.name}, {L"processing_date", dimension.processingDate}});
    Append(root, L"Hierarchy", {{L"name", dimension.hierarchy}});
    const XmlNode levelList = Append(root, L"Levels");
    for (const std::wstring& level : dimension.levels) {
        // The same test filters the members, so the levels listed here are the ones whose members
        // can appear below.
        if (writer.Wants(level)) {
            Append(levelList, L"Level", {{L"name", level}, {L"levelstate", L"1"}});
        }
    }
    writer.AppendChildren(Append(root, L"Members"), dimension.all, 0);
    Append(root, L"Influences");
    return XMLText(root);
}

std::wstring RecordsetDocument(Warehouse& warehouse, const std::wstring& query) {
    // Runs before the document is begun, so a query that fails raises with nothing half built.
    const QueryResult result = RunQuery(warehouse, query);
    pugi::xml_document document;
    const XmlNode row = Append(Append(Append(document, L"function_result"), L"data"), L"row");
    // Without a figure the row is still there, but bare. The cellset reply instead keeps its
    // attribute and leaves the value empty.
    if (result.figure) {
        SetNodeAttribute(row, EncodeAttributeName(result.column).c_str(), FigureText(*result.figure));
    }
    return XMLText(document);
}

std::wstring CellsetDocument(Warehouse& warehouse, const std::wstring& query) {
    const QueryResult result = RunQuery(warehouse, query);
    pugi::xml_document document;
    Append(Append(Append(document, L"function_result"), L"cells"), L"cell",
           {{L"column", result.column}, {L"value", result.figure ? FigureText(*result.figure) : L""}});
    return XMLText(document);
}

std::wstring ExceptionDocument(const std::wstring& message) {
    pugi::xml_document document;
    // Stored as text content, so characters such as < and & in the message are escaped when the
    // document is written out.
    Append(document, L"Exception").text() = message.c_str();
    return XMLText(document);
}

}  // namespace qv::standin
