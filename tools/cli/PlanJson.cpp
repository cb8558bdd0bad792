/*
 * Turns an OpenedPlan into one JSON object: the reading status, the view origin and zoom, the
 * corner, wall, opening, object and room tables, the total surface and three name-value lists.
 * Each helper appends its own members to the object PlanJson opens, so helpers must run between
 * its BeginObject and EndObject, and their call order is the key order of the output.
 */
#include "PlanJson.h"

#include "JsonWriter.h"

namespace ostralune::cli {

namespace {

template <typename T>
const T& At(const std::vector<T>& table, int32_t number) {
  return table[static_cast<size_t>(number)];
}

// A point is a two-element array [x, y].
void Point(JsonWriter& json, TPoint p) { json.BeginArray().Int(p.x).Int(p.y).EndArray(); }

void Status(JsonWriter& json, const OpenedPlan& opened) {
  json.Key("ok").Bool(opened.ok);
  // The key is always present; its value is the reader's message, or null when none was raised.
  json.Key("error");
  if (opened.error)
    json.String(*opened.error);
  else
    json.Null();
  json.Key("status").BeginArray();
  for (const std::string& text : opened.status) json.String(text);
  json.EndArray();
}

void View(JsonWriter& json, const TBlomaPlan& plan) {
  json.Key("x0").Int(plan.x0);
  json.Key("y0").Int(plan.y0);
  json.Key("zx").Double(plan.zx);
  json.Key("zy").Double(plan.zy);
}

void Corners(JsonWriter& json, const TBlomaPlan& plan) {
  json.Key("corners").BeginArray();
  // Counting from 1 means the array's first element is table entry 1.
  for (int32_t c = 1; c <= plan.CornerCount; ++c) Point(json, At(plan.Corners, c));
  json.EndArray();
}

void Walls(JsonWriter& json, const TBlomaPlan& plan) {
  json.Key("walls").BeginArray();
  for (int32_t w = 1; w <= plan.WallCount; ++w) {
    const TMur& mur = At(plan.Walls, w);
    json.BeginObject();
    json.Key("a").Int(mur.cornerA);
    json.Key("b").Int(mur.cornerB);
    json.Key("epais").Int(mur.epais);
    json.Key("outline").BeginArray();
    for (TPoint p : mur.outline) Point(json, p);
    json.EndArray();
    json.Key("joinedA").Bool(mur.joinedA);
    json.Key("joinedB").Bool(mur.joinedB);
    json.EndObject();
  }
  json.EndArray();
}

void Openings(JsonWriter& json, const TBlomaPlan& plan) {
  json.Key("openings").BeginArray();
  for (int32_t n = 1; n <= plan.OpeningCount; ++n) {
    const TTrou& trou = At(plan.Openings, n);
    json.BeginObject();
    json.Key("imur").Int(trou.imur);
    json.Key("large").Int(trou.large);
    json.Key("dcoin1").Int(trou.dcoin1);
    json.Key("sorte").Int(trou.sorte);
    json.Key("volet").Int(trou.volet);
    json.Key("cote").Int(trou.cote);
    json.EndObject();
  }
  json.EndArray();
}

void Objects(JsonWriter& json, const TBlomaPlan& plan) {
  json.Key("objects").BeginArray();
  for (int32_t k = 1; k <= plan.ObjectCount; ++k) {
    const TObjet& objet = At(plan.Objects, k);
    json.BeginObject();
    json.Key("x").Int(objet.x);
    json.Key("y").Int(objet.y);
    json.Key("l").Int(objet.l);
    json.Key("h").Int(objet.h);
    json.Key("a").Int(objet.a);
    json.Key("groupe").Int(objet.groupe);
    json.Key("bordure").Int(objet.bordure);
    json.Key("nom").String(objet.nom);
    json.Key("cle").String(objet.cle);
    json.EndObject();
  }
  json.EndArray();
}

void Rooms(JsonWriter& json, const TBlomaPlan& plan) {
  json.Key("rooms").BeginArray();
  for (int32_t r = 1; r <= plan.RoomCount; ++r) {
    const TPiece& piece = At(plan.Rooms, r);
    json.BeginObject();
    json.Key("hash").String(piece.hash);
    json.Key("surface").Int(piece.surface);
    // Point's BeginArray takes BeforeValue's afterKey_ path, so no comma falls between "centre":
    // and the array.
    json.Key("centre");
    Point(json, piece.centre);
    json.Key("outline").BeginArray();
    // The room outline is written as the flat list of integers it holds.
    for (int32_t p : piece.outline.Items()) json.Int(p);
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  // Written after the rooms array closes, so it is a member of the plan object rather than an
  // element of the array.
  json.Key("totalSurface").Int(plan.TotalSurface);
}

void Properties(JsonWriter& json, const char* name, const NameValueList& list) {
  json.Key(name).BeginObject();
  // Every value is written as a JSON string, whatever text it holds.
  for (const auto& [key, value] : list.Entries()) json.Key(key).String(value);
  json.EndObject();
}

}  // namespace

std::string PlanJson(const OpenedPlan& opened) {
  const TBlomaPlan& plan = opened.plan;
  JsonWriter json;
  json.BeginObject();
  Status(json, opened);
  View(json, plan);
  Corners(json, plan);
  Walls(json, plan);
  Openings(json, plan);
  Objects(json, plan);
  Rooms(json, plan);
  Properties(json, "roomNames", plan.RoomNames);
  Properties(json, "roomKinds", plan.RoomKinds);
  Properties(json, "roomColours", plan.RoomColours);
  json.EndObject();
  return json.Text();
}

}  // namespace ostralune::cli
