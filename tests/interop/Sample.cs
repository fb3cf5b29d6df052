// Generic classes exercising every feature of the save files' encoding; Driver.cpp builds the
// very same graph on the game's side.
using System;
using System.Collections.Generic;

public enum Kind { Zero = 0, One = 1, Two = 2, Big = 1000, Negative = -3 }

[Serializable]
public class Leaf {
    public Kind kind;
    public int n;
    public string label;
}

[Serializable]
public class Box {
    public List<Leaf> leaves = new List<Leaf>();
    public Leaf first;
    public Leaf again;
    public Leaf missing;
    public List<string> names = new List<string>();
    public List<int> numbers = new List<int>();
    public List<int> noNumbers = new List<int>();
    public List<string> noNames = new List<string>();
    public List<Leaf> sparse = new List<Leaf>();
    public List<Leaf> noLeaves = new List<Leaf>();
    public string empty;
    public string accented;
    public string cjk;
    public string emoji;
    public bool yes;
    public bool no;
    public int min;
    public int max;
    public DateTime local;
    public DateTime utc;
    public DateTime unspecified;

    public static Box Make() {
        var b = new Box();
        Kind[] kinds = { Kind.Zero, Kind.One, Kind.Two, Kind.Big, Kind.Negative };
        for (int i = 0; i < kinds.Length; ++i)
            b.leaves.Add(new Leaf { kind = kinds[i], n = i * 7 - 3, label = i % 2 == 0 ? "Sword" : null });
        b.first = b.leaves[2];
        b.again = b.leaves[2];
        b.names.Add("Sword");
        b.names.Add(null);
        b.names.Add("");
        b.numbers.Add(int.MinValue);
        b.numbers.Add(0);
        b.numbers.Add(int.MaxValue);
        b.sparse.Add(b.leaves[4]);
        for (int i = 0; i < 299; ++i)
            b.sparse.Add(null);
        b.empty = "";
        b.accented = "Zoë à l'Été";
        b.cjk = "日本語の名前";
        b.emoji = "Guild 🐉 of 🗡";
        b.yes = true;
        b.min = int.MinValue;
        b.max = int.MaxValue;
        b.local = new DateTime(2024, 2, 29, 23, 59, 58, DateTimeKind.Local).AddTicks(1234567);
        b.utc = new DateTime(1999, 12, 31, 12, 0, 0, DateTimeKind.Utc);
        return b;
    }

    static void Same(Checker c, string path, Leaf a, Leaf b) {
        if (a == null || b == null) {
            c.Expect(path, a == null && b == null, "null against a leaf");
            return;
        }
        c.Expect(path + ".kind", a.kind == b.kind, a.kind + " against " + b.kind);
        c.Expect(path + ".n", a.n == b.n, a.n + " against " + b.n);
        c.Expect(path + ".label", a.label == b.label, a.label + " against " + b.label);
    }

    public static void Check(Checker c, Box got) {
        Box want = Make();
        c.Expect("leaves.Count", got.leaves.Count == want.leaves.Count, "count " + got.leaves.Count);
        for (int i = 0; i < Math.Min(got.leaves.Count, want.leaves.Count); ++i)
            Same(c, "leaves[" + i + "]", got.leaves[i], want.leaves[i]);
        c.Expect("first", ReferenceEquals(got.first, got.leaves[2]), "is not leaves[2]");
        c.Expect("again", ReferenceEquals(got.again, got.first), "is not first");
        c.Expect("missing", got.missing == null, "not null");
        c.Expect("names", string.Join("|", got.names) == string.Join("|", want.names) && got.names[1] == null, string.Join("|", got.names));
        c.Expect("numbers", string.Join(",", got.numbers) == string.Join(",", want.numbers), string.Join(",", got.numbers));
        c.Expect("noNumbers", got.noNumbers != null && got.noNumbers.Count == 0, "not an empty list");
        c.Expect("noNames", got.noNames != null && got.noNames.Count == 0, "not an empty list");
        c.Expect("noLeaves", got.noLeaves != null && got.noLeaves.Count == 0, "not an empty list");
        c.Expect("sparse.Count", got.sparse.Count == 300, "count " + got.sparse.Count);
        c.Expect("sparse[0]", ReferenceEquals(got.sparse[0], got.leaves[4]), "is not leaves[4]");
        c.Expect("sparse[299]", got.sparse[299] == null, "not null");
        c.Expect("empty", got.empty == "", "'" + got.empty + "'");
        c.Expect("accented", got.accented == want.accented, got.accented);
        c.Expect("cjk", got.cjk == want.cjk, got.cjk);
        c.Expect("emoji", got.emoji == want.emoji, got.emoji);
        c.Expect("yes/no", got.yes && !got.no, got.yes + "/" + got.no);
        c.Expect("min/max", got.min == int.MinValue && got.max == int.MaxValue, got.min + "/" + got.max);
        c.Expect("local", got.local.Ticks == want.local.Ticks && got.local.Kind == DateTimeKind.Local, got.local.Ticks + " " + got.local.Kind);
        c.Expect("utc", got.utc.Ticks == want.utc.Ticks && got.utc.Kind == DateTimeKind.Utc, got.utc.Ticks + " " + got.utc.Kind);
        c.Expect("unspecified", got.unspecified.Ticks == 0 && got.unspecified.Kind == DateTimeKind.Unspecified, got.unspecified.Ticks + " " + got.unspecified.Kind);
    }
}
