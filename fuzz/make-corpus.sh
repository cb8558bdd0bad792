#!/usr/bin/env bash
# Writes the fuzzers' seeds into fuzz/corpus/<name>/: plans from tests/data
# as the program writes and enciphers them (through ostralune-cli), and the
# bodies and answers the program and the service exchange. The seeds are
# committed; run this again only to make them anew.
#   fuzz/make-corpus.sh build/tools/cli/ostralune-cli
set -euo pipefail

cli=$(realpath "${1:?usage: $0 PATH/TO/ostralune-cli}")
cd "$(dirname "$0")"
data=../tests/data
rm -rf corpus
mkdir -p corpus/{lire_xml,lire_ancien,charger_fichier,texte_liste,protocole,unite_saisie,formulaire,service}

# Plan texts: fixtures as they are, and as the program writes them back.
for f in furnished_room t_junction openings_to_clamp names_to_escape scales_beyond_15_digits billion_laughs; do
  cp "$data/$f.Ostralune" corpus/lire_xml/$f.xml
done
for f in furnished_flat per_element_rules; do
  "$cli" write "$data/$f.Ostralune" >corpus/lire_xml/$f-ecrit.xml
done

cp "$data/legacy_text_example.Ostralune" corpus/lire_ancien/exemple.txt
printf 'x0=120\r\ny0=-40\r\nzx=0.1\r\nzy=0.1\r\nMur1=0,0,5000,0\r\nMur2=5000,0,5000,4000,150\r\nMur3=$1388,$FA0,0,4000\r\nTrou1=1,900,1000,1,0,1\r\nTrou2=2,800\r\n' \
  >corpus/lire_ancien/piece.txt
printf 'ZX= 2,5 \nZY=+2.5\nmur1=0,0,100,100\nMUR1=1,1,1,1\nmur2=x10,0x20,-30,40\nmur3=1,2,3\nmur4=4,3,2,1\n' \
  >corpus/lire_ancien/cles.txt

# Plan files: enciphered as the program saves them, and one plain.
"$cli" encipher "$data/furnished_room.Ostralune" corpus/charger_fichier/furnished_room.chiffre
"$cli" encipher "$data/legacy_text_example.Ostralune" corpus/charger_fichier/ancien.chiffre
"$cli" write "$data/t_junction.Ostralune" >corpus/charger_fichier/t_junction.xml
"$cli" encipher corpus/charger_fichier/t_junction.xml corpus/charger_fichier/t_junction.chiffre

printf '(3),7,25,7' >corpus/texte_liste/compte.txt
printf '1,2,3' >corpus/texte_liste/simple.txt
printf ' $FF,-0x10,+12,x7f,,2147483647,-2147483648,99999999999' >corpus/texte_liste/formes.txt

# Answers of the service, signed with its prefix "Ol" and suffix "Vx".
signe() {
  local texte=$1 crc
  crc=$(printf 'Ol%sVx' "$texte" | md5sum | cut -c1-32 | tr a-f A-F)
  printf '%s\r\ncrc=%s' "$texte" "$crc"
}
signe $'code=200\r\nmessage=Bienvenue fuzzeur.\r\nurl=\r\nuserid=0123456789abcdef0123456789abcdef\r\nnom_soft=' \
  >corpus/protocole/bienvenue.txt
signe $'code=409\r\nmessage=Ce plan a \xe9t\xe9 modifi\xe9 par autre' >corpus/protocole/refus.txt
signe $'code=200\r\nmessage=\r\nplanid=3\r\ntitre=Salon\r\nfichier=<?xml?>\\r\\n<Ostralune/>' \
  >corpus/protocole/charger.txt
printf '200 Le service Ostralune r\xe9pond : la connexion fonctionne.\r\n' >corpus/protocole/texte.txt
printf '\x00200\x00\x01Bienvenue \xc3\xa9t\xc3\xa9\r\n\x02\x00\x03abc' >corpus/protocole/valeurs.bin

printf '\x002,5 m' >corpus/unite_saisie/metres.bin
printf '\x0312cm' >corpus/unite_saisie/centimetres.bin
printf '\x82250' >corpus/unite_saisie/limites.bin
printf '\x01-1.5e3 mm' >corpus/unite_saisie/exposant.bin
printf '\x33 7,25 km' >corpus/unite_saisie/inconnue.bin

# Bodies as the program sends them.
printf 'action=connect&login=fuzzeur&email=&pass=motdepasse&version=3.2' >corpus/formulaire/connect.txt
printf 'action=sauver&userid=0123456789abcdef0123456789abcdef&titre=Cuisine+%%E9t%%E9&planid=&partage=3&date_modification=&fichier=%%3C%%3Fxml%%3F%%3E%%0D%%0A%%3COstralune%%2F%%3E' \
  >corpus/formulaire/sauver.txt
printf 'a=1&a=2&=x&b&%%zz=%%4&c=%%C3%%A9' >corpus/formulaire/bords.txt

u=0123456789abcdef0123456789abcdef
printf 'action=enregistrement&login=nouvelle&email=nouvelle%%40exemple.fr&pass=secret&version=3.2\naction=connect&login=nouvelle&pass=secret&version=3.2\n' \
  >corpus/service/comptes.txt
printf 'action=charger&userid=%s&plancle=3\naction=sauver&userid=%s&titre=Plan+2&planid=3&partage=2&date_modification=2026-12-15+00%%3A00%%3A00.000000&fichier=%%3COstralune%%2F%%3E\naction=charger&userid=%s&plancle=3\n' \
  $u $u $u >corpus/service/plans.txt
printf 'action=sauver&userid=%s&titre=Neuf&planid=&partage=0&date_modification=&fichier=%%3Cplan%%2F%%3E\naction=sauver_png&planid=5&large=1&haut=1&data=iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ%%2FpLvAAAAAElFTkSuQmCC\n' \
  $u >corpus/service/apercu.txt
printf 'action=obj_add_url&url=http%%3A%%2F%%2Fexemple.fr%%2Ftable.jpg&userid=%s\naction=obj_url&cle=2\naction=erreur&msg=Plantage+%%E0+l%%27ouverture\naction=test_connexion\naction=inconnue\n' \
  $u >corpus/service/divers.txt
