-- TovarBase: users, menu rights and the goods catalogue.
-- Written for SQLite and PostgreSQL alike: standard types only; Booleans are BOOLEAN with TRUE and
-- FALSE (SQLite keeps them as 1 and 0). An INTEGER PRIMARY KEY is numbered by SQLite itself; on a
-- server give those columns an identity afterwards (see the README).

-- Users. PasParol holds the password's Argon2id hash, never the password; Dostup TRUE = full rights
-- (may change prices); idVers is the mode the user works in: Marvek full, Zelvik limited.
CREATE TABLE Quemlin (
    id INTEGER PRIMARY KEY,
    FamName VARCHAR(255),
    PasParol VARCHAR(255),
    Dostup BOOLEAN NOT NULL DEFAULT FALSE,
    Primech VARCHAR(255),
    idVers VARCHAR(50)
);

-- Menu rights: the visibility MenVis of the menu item NamMenu for the rights level idDostup.
CREATE TABLE MenuDostup (
    id INTEGER PRIMARY KEY,
    idDostup BOOLEAN NOT NULL,
    NamMenu VARCHAR(50) NOT NULL,
    MenVis BOOLEAN NOT NULL
);

-- Rights of the boxes of the column choice window: for the rights level idDostup the box NamCheck
-- ("Check15") is enabled (CheckEnab) and ticked (CheckCheck) each time the window opens.
CREATE TABLE CheckDostup (
    id INTEGER PRIMARY KEY,
    idDostup BOOLEAN NOT NULL,
    NamCheck VARCHAR(50) NOT NULL,
    CheckEnab BOOLEAN NOT NULL,
    CheckCheck BOOLEAN NOT NULL
);

-- Goods catalogue: categories of group 3 (goods and services) or 4 (non-standard products).
CREATE TABLE SpisKateg (
    idKat INTEGER PRIMARY KEY,
    NaimKat VARCHAR(255),
    DopIdKat INTEGER
);

-- Goods catalogue items; the column order is the one the goods grids lay out.
CREATE TABLE AllSpisMatJob (
    idSpis INTEGER PRIMARY KEY,
    NaimSpis VARCHAR(255),
    StoimZaEdin DOUBLE PRECISION,
    SebestZaEdin DOUBLE PRECISION,
    VesObh DOUBLE PRECISION,
    ObEmDet DOUBLE PRECISION,
    KodMat INTEGER,
    ArtikMat VARCHAR(50),
    idK INTEGER,
    idEdIz INTEGER,
    DopIdInt INTEGER,
    DopIdStr VARCHAR(255),
    ImgTov VARCHAR(255),
    PDFname VARCHAR(255),
    PlObshNizd DOUBLE PRECISION
);
CREATE INDEX AllSpisMatJob_idK ON AllSpisMatJob (idK);
CREATE INDEX AllSpisMatJob_ArtikMat ON AllSpisMatJob (ArtikMat);

-- Units of measure; IdEd is the material class code of an estimate line in that unit (5503 pieces).
CREATE TABLE EdinIzmId (
    id INTEGER PRIMARY KEY,
    NaimEd VARCHAR(50),
    IdEd INTEGER
);

-- The local order journal: orders registered with their order file under Data\zakaz, their state
-- and company; a deleted order keeps its row with DelZakaz set.
CREATE TABLE StateZakaz (
    id INTEGER PRIMARY KEY,
    StateZ VARCHAR(50)
);
CREATE TABLE stCompany (
    id INTEGER PRIMARY KEY,
    NameComp VARCHAR(255)
);
CREATE TABLE ZakazTabl (
    id INTEGER PRIMARY KEY,
    DatOpen DATE,
    NomZak VARCHAR(50),
    idState INTEGER,
    idKomp INTEGER,
    SummSk DOUBLE PRECISION DEFAULT 0,
    PlohChist DOUBLE PRECISION DEFAULT 0,
    FileNameZ VARCHAR(255),
    DelZakaz BOOLEAN DEFAULT FALSE NOT NULL
);
INSERT INTO StateZakaz (id, StateZ) VALUES (1, 'Открыт'), (2, 'В работе'), (3, 'Выполнен');

-- The first user, with full rights; the README gives the first password. Change it after the first login.
INSERT INTO Quemlin (id, FamName, PasParol, Dostup, Primech, idVers) VALUES
    (1, 'Администратор', '$argon2id$v=19$m=65536,t=2,p=1$w9XbdxdkW6L1xEARO2wT0g$RHDTPxT+SjWFIc19n1Qhxw33QYbvS5KuPbt1lClCWFI', TRUE, 'Полный доступ (Может менять цены)', 'Marvek');

-- Menu rights of both levels. Full rights (TRUE) see every command, also those hidden at design that
-- only the rights show (the shift and detailed material reports, the order blank, the quick printout,
-- the sole trader's invoice, the orders database and the latest changes); the items without a command
-- ("Сохранить в базу", "Монитор заказов(F3)", the separator of "Справка") stay hidden. Limited rights
-- (FALSE) lose what the limited mode hides: the settings, the price lists, the documents and material
-- reports, the discount, the 1C export and the orders database.
INSERT INTO MenuDostup (id, idDostup, NamMenu, MenVis) VALUES
    (1, TRUE, 'N4', TRUE),
    (2, TRUE, 'N5', TRUE),
    (3, TRUE, 'N24', FALSE),
    (4, TRUE, 'N71', TRUE),
    (5, TRUE, 'N50', TRUE),
    (6, TRUE, 'N29', TRUE),
    (7, TRUE, 'N31', TRUE),
    (8, TRUE, 'N43', TRUE),
    (9, TRUE, 'N66', TRUE),
    (10, TRUE, 'N8', TRUE),
    (11, TRUE, 'N72', TRUE),
    (12, TRUE, 'G1', TRUE),
    (13, TRUE, 'N25', TRUE),
    (14, TRUE, 'N30', TRUE),
    (15, TRUE, 'N45', TRUE),
    (16, FALSE, 'N4', FALSE),
    (17, FALSE, 'N20', FALSE),
    (18, FALSE, 'N5', FALSE),
    (19, FALSE, 'N24', FALSE),
    (20, FALSE, 'N52', FALSE),
    (21, FALSE, 'N63', FALSE),
    (22, FALSE, 'N1C1', FALSE),
    (23, FALSE, 'N66', FALSE),
    (24, FALSE, 'N74', FALSE),
    (25, FALSE, 'N60', FALSE),
    (26, FALSE, 'N58', FALSE),
    (27, FALSE, 'N70', FALSE),
    (28, FALSE, 'N71', FALSE),
    (29, FALSE, 'N17', FALSE),
    (30, FALSE, 'N50', FALSE),
    (31, FALSE, 'N31', FALSE),
    (32, FALSE, 'N29', FALSE),
    (33, FALSE, 'N51', FALSE),
    (34, FALSE, 'N40', FALSE),
    (35, FALSE, 'N110', FALSE),
    (36, FALSE, 'N75', FALSE),
    (37, FALSE, 'N59', FALSE),
    (38, FALSE, 'N57', FALSE),
    (39, FALSE, 'N73', FALSE),
    (40, FALSE, 'N72', FALSE),
    (41, FALSE, 'N16', FALSE),
    (42, FALSE, 'G1', FALSE),
    (43, FALSE, 'N30', FALSE),
    (44, FALSE, 'N25', FALSE);

-- Box rights of both levels: full rights (TRUE) may export every column; limited rights (FALSE)
-- never export the unit prices, costs and the other columns the estimate hides from them.
INSERT INTO CheckDostup (id, idDostup, NamCheck, CheckEnab, CheckCheck) VALUES
    (1, TRUE, 'Check0', TRUE, TRUE),
    (2, TRUE, 'Check1', TRUE, TRUE),
    (3, TRUE, 'Check2', TRUE, TRUE),
    (4, TRUE, 'Check3', TRUE, TRUE),
    (5, TRUE, 'Check4', TRUE, TRUE),
    (6, TRUE, 'Check5', TRUE, TRUE),
    (7, TRUE, 'Check6', TRUE, TRUE),
    (8, TRUE, 'Check7', TRUE, TRUE),
    (9, TRUE, 'Check8', TRUE, TRUE),
    (10, TRUE, 'Check9', TRUE, TRUE),
    (11, TRUE, 'Check10', TRUE, TRUE),
    (12, TRUE, 'Check11', TRUE, FALSE),
    (13, TRUE, 'Check12', TRUE, FALSE),
    (14, TRUE, 'Check13', TRUE, FALSE),
    (15, TRUE, 'Check14', TRUE, TRUE),
    (16, TRUE, 'Check15', TRUE, FALSE),
    (17, TRUE, 'Check16', TRUE, TRUE),
    (18, TRUE, 'Check17', TRUE, FALSE),
    (19, TRUE, 'Check18', TRUE, FALSE),
    (20, TRUE, 'Check19', TRUE, TRUE),
    (21, TRUE, 'Check20', TRUE, FALSE),
    (22, TRUE, 'Check21', TRUE, FALSE),
    (23, TRUE, 'Check22', TRUE, FALSE),
    (24, TRUE, 'Check23', TRUE, FALSE),
    (25, TRUE, 'Check24', TRUE, FALSE),
    (26, TRUE, 'Check25', TRUE, FALSE),
    (27, TRUE, 'Check26', TRUE, FALSE),
    (28, TRUE, 'Check27', TRUE, FALSE),
    (29, TRUE, 'Check28', TRUE, FALSE),
    (30, TRUE, 'Check29', TRUE, TRUE),
    (31, TRUE, 'Check30', TRUE, FALSE),
    (32, FALSE, 'Check0', TRUE, TRUE),
    (33, FALSE, 'Check1', TRUE, TRUE),
    (34, FALSE, 'Check2', TRUE, TRUE),
    (35, FALSE, 'Check3', TRUE, TRUE),
    (36, FALSE, 'Check4', TRUE, TRUE),
    (37, FALSE, 'Check5', TRUE, TRUE),
    (38, FALSE, 'Check6', TRUE, TRUE),
    (39, FALSE, 'Check7', TRUE, TRUE),
    (40, FALSE, 'Check8', TRUE, TRUE),
    (41, FALSE, 'Check9', TRUE, TRUE),
    (42, FALSE, 'Check10', TRUE, TRUE),
    (43, FALSE, 'Check11', TRUE, FALSE),
    (44, FALSE, 'Check12', FALSE, FALSE),
    (45, FALSE, 'Check13', FALSE, FALSE),
    (46, FALSE, 'Check14', TRUE, TRUE),
    (47, FALSE, 'Check15', FALSE, FALSE),
    (48, FALSE, 'Check16', TRUE, FALSE),
    (49, FALSE, 'Check17', TRUE, FALSE),
    (50, FALSE, 'Check18', FALSE, FALSE),
    (51, FALSE, 'Check19', TRUE, TRUE),
    (52, FALSE, 'Check20', FALSE, FALSE),
    (53, FALSE, 'Check21', FALSE, FALSE),
    (54, FALSE, 'Check22', FALSE, FALSE),
    (55, FALSE, 'Check23', FALSE, FALSE),
    (56, FALSE, 'Check24', FALSE, FALSE),
    (57, FALSE, 'Check25', FALSE, FALSE),
    (58, FALSE, 'Check26', TRUE, FALSE),
    (59, FALSE, 'Check27', TRUE, FALSE),
    (60, FALSE, 'Check28', TRUE, FALSE),
    (61, FALSE, 'Check29', TRUE, TRUE),
    (62, FALSE, 'Check30', TRUE, FALSE);

INSERT INTO EdinIzmId (id, NaimEd, IdEd) VALUES
    (1, 'шт.', 5503),
    (2, 'м.', 5504),
    (3, 'м2', 5505),
    (4, 'кг', 5506),
    (5, 'компл.', 5507),
    (6, 'упак.', 5508),
    (7, 'л', 5509),
    (8, 'м3', 5510),
    (9, 'усл.', 5511);
